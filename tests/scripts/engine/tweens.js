// The tween engine from scripts: starters, the handle's controls and callbacks, sequences.
const { engine } = require('native');
const { Tweens, SceneObject, Vector3 } = engine;

test('a tween completes to its end and runs its callbacks in order', () => {
  const t = new SceneObject('mover').transform;
  const calls = [];
  const tw = Tweens.LocalMove(t, new Vector3(10, 0, 0), 1);
  check('chained setters return the handle', tw.SetEase(1).SetDelay(0.5) === tw);
  tw.OnComplete(() => calls.push('complete')).OnKill(() => calls.push('kill'));
  check('delay', tw.Delay() === 0.5);
  check('full duration', tw.SetLoops(2, 1).Duration() === 2);
  check('playing', tw.IsPlaying());
  tw.Kill(true);
  check('at its end', t.localPosition.x === 0, 'yoyo of two loops ends at the start: ' + t.localPosition.x);
  check('completion before the kill callback', calls.join(',') === 'complete,kill', calls.join(','));
  check('killed', !tw.IsActive() && tw.IsComplete() && !tw.IsPlaying());
  tw.Play();
  check('a killed tween stays killed', !tw.IsPlaying());
});

test('kill by target and sequences', () => {
  const t = new SceneObject('target').transform;
  Tweens.Scale(t, new Vector3(2, 2, 2), 1);
  Tweens.LocalRotate(t, new Vector3(0, 90, 0), 1, 1);
  check('both killed', Tweens.KillTweensOf(t, true) === 2);
  check('completed scale', t.localScale.x === 2);
  const seq = Tweens.Sequence();
  seq.AppendInterval(1).Append(Tweens.LocalMove(t, new Vector3(0, 5, 0), 1));
  check('sequence duration', seq.Duration() === 2);
  seq.Complete();
  check('sequence ran its tween', t.localPosition.y === 5);
  check('no shake of duration 0', Tweens.ShakePosition(t, 0, new Vector3(1, 1, 1)) === null);
});

expectThrows('a bad loop type', () => Tweens.LocalMove(new SceneObject('x').transform, new Vector3(), 1).SetLoops(2, 7),
             'loop type 7');
expectThrows('a null target', () => Tweens.LocalMove(null, new Vector3(), 1), 'null');
