// The finger-shape gesture adapter from scripts: a gesture component with a template, strokes
// drawn with the pointer, both callbacks and the matched template's name.
const native = require('native');
const { engine } = native;

function stroke(points) {
  press(points[0][0], points[0][1]);
  advance(16);
  for (const [x, y] of points.slice(1)) {
    move(x, y);
    advance(16);
  }
  release();
  advance(16);
}

test('FingerHelper reports strokes and names the matched template', () => {
  const o = new engine.SceneObject('finger');
  const gesture = o.AddComponent(engine.ImageGesture);
  gesture.AddTemplate('vee', [new engine.Vector2(0, 1), new engine.Vector2(0.5, 0), new engine.Vector2(1, 1)]);
  const finger = o.AddComponent(native.FingerHelper);
  finger.ImageScript = gesture;
  check('ImageScript read back', finger.ImageScript === gesture);
  advance(16);  // starts: subscribes

  const calls = [];
  stroke([[10, 10], [20, 20]]);
  check('a report before any callback fails nothing', calls.length === 0);
  finger.ReSet();
  finger.SetLinesUpdate(() => calls.push('ignored'));
  finger.SetLinesUpdate(() => calls.push('updated'));
  finger.SetLinesCleared(() => calls.push('cleared'));
  check('nothing drawn, nothing matched', finger.GetMatch() === '');

  stroke([[100, 200], [150, 100], [200, 200]]);
  check('one update per frame the drawing grew', calls.join() === 'updated,updated,updated', calls.join());
  check('the template matches', finger.GetMatch() === 'vee');

  finger.SetFingerEnabled(false);
  check('switched off', gesture.enabled === false);
  stroke([[0, 0], [40, 40]]);
  check('nothing recorded while off', calls.length === 3);
  finger.SetFingerEnabled(true);
  finger.ReSet();
  check('cleared after the updates', calls.join() === 'updated,updated,updated,cleared', calls.join());
  check('nothing matches after a reset', finger.GetMatch() === '');
});

test('without a gesture component the operations raise', () => {
  const finger = new native.FingerHelper();
  check('no gesture', finger.ImageScript === null);
  expectThrows('SetFingerEnabled', () => finger.SetFingerEnabled(true), 'native exception');
  expectThrows('GetMatch', () => finger.GetMatch(), 'native exception');
  expectThrows('a template needs two points', () => new engine.ImageGesture().AddTemplate('dot', [new engine.Vector2(1, 1)]), 'native exception');
});
