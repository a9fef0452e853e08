// Awaits through the awaitable protocol: a tween, a timeline track, a cancelled tween. The
// test steps the frames; finish() checks what happened.
const native = require('native');
const { TimelineComp, TweenExtention, TweenAwaiter, TweenPathUtil, AnimationUtil, TweenConfig } = native;
const { Tweens, SceneObject, Vector3, CancellationTokenSource, CancellationToken } = native.engine;
const H = native.qmtest.Motion;

async function wait(aw) {
  if (!aw.IsCompleted) await new Promise((resolve) => aw.OnCompleted(resolve));
  aw.GetResult();
}
const seen = {};

const mover = new SceneObject('mover').transform;
const tween = Tweens.LocalMove(mover, new Vector3(10, 0, 0), 0.5);
(async () => {
  await wait(TweenExtention.ToAwaiter(tween));
  seen.tween = { at: H.Now(), x: mover.localPosition.x, killed: !tween.IsActive() };
})();

const source = new CancellationTokenSource();
const slow = Tweens.LocalMove(new SceneObject('slow').transform, new Vector3(5, 0, 0), 10);
(async () => {
  try {
    await wait(TweenExtention.ToAwaiter(slow, source.Token, 0));
    seen.cancelled = 'not cancelled';
  } catch (e) {
    seen.cancelled = String(e.message);
    seen.cancelledAt = H.Now();
  }
})();
globalThis.cancelSlow = () => { seen.cancelCalledAt = H.Now(); source.Cancel(); };

const timeline = new TimelineComp(H.Director());
(async () => {
  const started = H.Now();
  await new Promise((resolve) => timeline.PlayAnim('A', resolve));
  seen.track = H.Now() - started;
})();

check('nothing resumed during the set-up', Object.keys(seen).length === 0, JSON.stringify(seen));

globalThis.finish = () => {
  check('the tween await resumed in its kill frame', seen.tween && Math.abs(seen.tween.at - 0.5) < 0.11 && seen.tween.x === 10 && seen.tween.killed,
        JSON.stringify(seen.tween));
  check('the track await resumed after 2000 ms', seen.track !== undefined && seen.track >= 2 - 1e-4 && seen.track < 2.11, String(seen.track));
  check('the cancelled await threw', /native exception:.*canceled/.test(seen.cancelled), seen.cancelled);
  check('inside the cancelling call', seen.cancelledAt === seen.cancelCalledAt);
  check('the cancelled tween was killed where it was', !slow.IsActive());

  const aw = new TweenAwaiter();
  expectThrows('no tween', () => aw.IsCompleted, 'native exception:');
  check('a copy', aw.GetAwaiter() instanceof TweenAwaiter);
  expectThrows('constructor counts', () => new TweenAwaiter(null), 'invalid arguments to TweenAwaiter constructor');
  expectThrows('ToAwaiter kinds', () => TweenExtention.ToAwaiter(tween, 5), 'invalid arguments to ToAwaiter');
  expectThrows('ToAwaiter counts', () => TweenExtention.ToAwaiter(), 'invalid arguments to ToAwaiter');
  check('three arguments', !TweenExtention.ToAwaiter(tween, CancellationToken.None, 2).IsCompleted === false);

  const path = new TweenPathUtil();
  path.AddPoint(new Vector3(1, 2, 3));
  const points = path.GetPathPoints();
  path.AddPoint(new Vector3(4, 5, 6));
  check('path points are a copy', points.length === 1 && points[0].y === 2 && path.GetPathPoints().length === 2);
  check('a new empty array each call', AnimationUtil.GetEmptyArray() !== AnimationUtil.GetEmptyArray() && AnimationUtil.GetEmptyArray().length === 0);
  const clip = new native.engine.AnimationClip();
  clip.length = 3;
  const copy = AnimationUtil.Clone(clip);
  check('a distinct clip copy', copy !== clip && copy.length === 3);
  const config = new TweenConfig();
  check('a new config has no curve', config.GetCure() === null && config.GetJson() === '');
  config.JsonParameters = '{}';
  check('text read back', config.GetJson() === '{}');
  check('bindings of the timeline', timeline.GetAnimDuration('A') === 2 && timeline.GetBindingSceneObject('A') === null);
  expectThrows('an unknown track', () => timeline.GetAnimDuration('Z'), 'native exception:');
};
