// Animation curves, their keys and 8-bit colours from scripts; textures and fonts are types.
const { engine } = require('native');
const { AnimationCurve, Keyframe, Color32, Texture, Texture2D, Font } = engine;

test('a curve from keys evaluates and reads its keys back', () => {
  const c = new AnimationCurve(new Keyframe(1, 2, 2, 0), new Keyframe(0, 0, 0, 2));
  check('two keys', c.length === 2);
  check('sorted', c.keys[0].time === 0 && c.keys[1].value === 2);
  check('tangents', c.keys[0].outTangent === 2 && c.keys[1].inTangent === 2);
  check('linear middle', Math.abs(c.Evaluate(0.5) - 1) < 1e-5, c.Evaluate(0.5));
  check('clamped after', c.Evaluate(5) === 2);
  c.postWrapMode = 2;  // Loop
  check('looped', Math.abs(c.Evaluate(1.5) - 1) < 1e-5, c.Evaluate(1.5));
  check('mode reads back', c.postWrapMode === 2 && c.preWrapMode === 1);
});

test('keys are copies; assigning them replaces the set', () => {
  const c = new AnimationCurve();
  check('empty', c.length === 0 && c.Evaluate(3) === 0);
  const k = new Keyframe(0, 5);
  c.keys = [k, new Keyframe(2, 7)];
  k.value = 99;
  check('unchanged by the copy', c.keys[0].value === 5);
  const keys = c.keys;
  keys[0].value = 42;
  check('read keys are copies too', c.keys[0].value === 5);
  check('a curve is held by reference', c === c && new AnimationCurve() !== c);
});

test('wrong arguments', () => {
  expectThrows('a number is no key', () => new AnimationCurve(1, 2), 'invalid arguments to engine.AnimationCurve constructor');
  expectThrows('Keyframe takes 2 or 4', () => new Keyframe(1, 2, 3), 'invalid arguments to engine.Keyframe constructor');
});

test('8-bit colours', () => {
  const c = new Color32(255, 128, 0, 300);
  check('channels', c.r === 255 && c.g === 128 && c.b === 0);
  check('bytes wrap', c.a === 44, c.a);
});

test('textures and fonts are bound types', () => {
  check('texture', typeof Texture === 'function' && Object.getPrototypeOf(Texture2D.prototype) === Texture.prototype);
  check('font', typeof Font === 'function');
});
