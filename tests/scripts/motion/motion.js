// The motion components from scripts: movers added by type, chained completions, the Bezier
// curve, shakes, the small components and the billboard's face camera.
const native = require('native');
const V = (x, y, z) => new native.engine.Vector3(x, y, z);
const near = (a, b, eps = 1e-3) => Math.abs(a.x - b.x) < eps && Math.abs(a.y - b.y) < eps && Math.abs(a.z - b.z) < eps;
const show = (v) => `(${v.x}, ${v.y}, ${v.z})`;
const linear = () => new native.engine.AnimationCurve(new native.engine.Keyframe(0, 0, 1, 1), new native.engine.Keyframe(1, 1, 1, 1));
const frames = (n, ms = 250) => { for (let i = 0; i < n; ++i) advance(ms); };

test('a straight mover chains its completion and ends on its destination', () => {
  const go = new native.engine.SceneObject('straight');
  go.transform.position = V(1, 0, 0);
  const m = go.AddComponent(native.CustomMoveToDestination);
  check('found by type', go.GetComponent(native.CustomMoveToDestination) === m);
  m.destinationPosition = V(5, 0, 0);
  let done = 0;
  check('DOMove().OnComplete(fn) gives the component', m.DOMove().OnComplete(() => ++done) === m);
  frames(1);
  check('the default curve: on the destination at once', near(go.transform.position, V(5, 0, 0)), show(go.transform.position));
  frames(4);
  check('completed once', done === 1);
  done = 0;
  go.transform.position = V(1, 0, 0);
  m.timeCurve = linear();
  check('the curve field holds what the script set', m.timeCurve.Evaluate(0.5) === 0.5);
  m.DOMove();
  frames(2);
  check('a quarter of the way after 0.25 s', near(go.transform.position, V(2, 0, 0)), show(go.transform.position));
  frames(3);
  check('completed once, on the destination', done === 1 && near(go.transform.position, V(5, 0, 0)),
        `${done} ${show(go.transform.position)}`);
  frames(4);
  check('no second completion', done === 1);
  m._useTime = false;
  check('both flags false: DOMove gives null', m.DOMove() === null);
  m.useSpeed = true;
  check('the property clears the other flag', m._useTime === false && m.useTime === false);
  check('vector fields cross by value', (() => { const d = m.destinationPosition; d.x = 99; return m.destinationPosition.x === 5; })());
});

test('a Bezier move and the curve itself', () => {
  const b = new native.BezierMovement(V(0, 0, 0), V(0, 2, 0), V(4, 2, 0), V(4, 0, 0));
  check('t = 0 is p0', near(b.GetPointAtTime(0), V(0, 0, 0)));
  check('t = 0.5 is the top', near(b.GetPointAtTime(0.5), V(2, 1.5, 0)), show(b.GetPointAtTime(0.5)));
  b.SetEndPos(V(8, 0, 0));
  check('a new end', near(b.GetPointAtTime(1), V(8, 0, 0)));
  const go = new native.engine.SceneObject('bezier');
  const mover = go.AddComponent(native.CustomBezierMoveToDestination);
  const info = new native.BezierMoveInfo();
  info.startHeight = 1;
  mover.movementInfo = [info];
  let done = 0;
  check('the default pace curve eases from 0 to 1', info.speedCurve.Evaluate(0) === 0 && info.speedCurve.Evaluate(1) === 1);
  info.scaleCurve = new native.engine.AnimationCurve(new native.engine.Keyframe(0, 2), new native.engine.Keyframe(1, 1));
  mover.DOMove(0, V(2, 0, 0)).OnComplete(() => ++done);
  frames(1);
  check('the scale curve scales the object', near(go.transform.localScale, V(2, 2, 2)), show(go.transform.localScale));
  frames(8);
  check('the record takes the destination', near(info.destinationPosition, V(2, 0, 0)));
  check('completed after 2 s on the destination', done === 1 && near(go.transform.position, V(2, 0, 0)),
        `${done} ${show(go.transform.position)}`);
  expectThrows('an index past the list', () => mover.DOMove(1, V(0, 0, 0)), 'native exception:');
  info.speedCurve = null;
  check('a curve field takes null', info.speedCurve === null);
  mover.DOMove(0, V(0, 0, 0));
  frames(2);  // each frame's hook raises, and the frame logs it
  check('without a pace curve the object stays', near(go.transform.position, V(2, 0, 0)), show(go.transform.position));
});

test('a spiral turns an unrotated object', () => {
  const go = new native.engine.SceneObject('spiral');
  const s = go.AddComponent(native.CustomSpiralMoveToDestination);
  check('DOMove gives the component', s.DOMove() === s);
  frames(1, 100);
  const p = go.transform.position;
  check('one step out on the spiral', p.x > 0 && p.y > 0, show(p));
});

test('shake and punch, camera shake, line move and rotation', () => {
  const go = new native.engine.SceneObject('effects');
  go.transform.localPosition = V(0, 1, 0);
  const shake = go.AddComponent(native.CustomShake);
  shake.pos_duration = 0.2;
  shake.pos_strength = V(1, 1, 1);
  shake.pos_vibrato = 10;
  shake.Execute();
  const punch = go.AddComponent(native.CustomPunch);
  punch.rot_duration = 0.2;
  punch.rot_strength = V(0, 30, 0);
  punch.rot_vibrato = 4;
  punch.Execute();
  frames(1, 100);
  check('moved by the shake', !near(go.transform.localPosition, V(0, 1, 0)));
  frames(3, 100);
  check('back after both ran out', near(go.transform.localPosition, V(0, 1, 0)) && near(go.transform.localEulerAngles, V(0, 0, 0)),
        show(go.transform.localPosition));

  const line = new native.engine.SceneObject('line');
  line.transform.position = V(1, 0, 0);
  const lm = line.AddComponent(native.KobuPositionLineMove);
  lm.moveTime = 2;
  lm.once = true;
  lm.moveOffsetVector = V(0, 4, 0);
  frames(12);
  check('one pass ends on its end point', near(line.transform.position, V(1, 4, 0)), show(line.transform.position));

  const turn = new native.engine.SceneObject('turn');
  turn.AddComponent(native.KobuLocalRotation).eulerAngles = V(0, 90, 0);
  frames(1, 10);
  check('a quarter turn a frame', near(turn.transform.eulerAngles, V(0, 90, 0)), show(turn.transform.eulerAngles));

  const cam = new native.engine.SceneObject('Main Camera');
  cam.AddComponent(native.engine.Camera);
  const cs = go.AddComponent(native.KobuCameraShake);
  cs.duration = 0.5;
  cs.vibrato = 10;
  cs.ExecShake();
  frames(1, 100);
  check('the main camera shakes', !near(cam.transform.localPosition, V(0, 0, 0)));
});

test('a billboard follows the face camera set by the script', () => {
  const sprite = new native.engine.SceneObject('sprite');
  sprite.AddComponent(native.KobuSpriteBillBoard);
  frames(1);
  check('no face camera: unturned', near(sprite.transform.eulerAngles, V(0, 0, 0)));
  const cam = new native.engine.SceneObject('face');
  cam.transform.eulerAngles = V(30, 45, 10);
  native.NativeGlobal.faceCamera = cam;
  frames(1);
  check('pitch and yaw, no roll', near(sprite.transform.eulerAngles, V(30, 45, 0)), show(sprite.transform.eulerAngles));
});

test('texture scroll and the length marker', () => {
  const fx = new native.engine.SceneObject('fx');
  const uv = fx.AddComponent(native.CustomParticalUV);
  uv.Tiling = new native.engine.Vector2(2, 2);
  frames(2);
  check('no renderer: nothing breaks', uv.Tiling.x === 2);
  const len = fx.AddComponent(native.CustomParticalLength);
  len.Length = 3.5;
  check('Length', len.Length === 3.5);
});

test('particle attraction plays a burst and starts its pull after the delay', () => {
  const fx = new native.engine.SceneObject('burst');
  const ps = fx.AddComponent(native.engine.ParticleSystem);
  const pull = fx.AddComponent(native.ParticleTargetMove);
  check('defaults', Math.abs(pull.speed - 0.1) < 1e-6 && pull.delayTime === 1 && pull.speedAddDelta === 2 &&
        pull.isActive === false && pull.oncePar === false);
  check('the rate read at creation', pull.originEmissionRate === 10, `${pull.originEmissionRate}`);
  pull.delayTime = 0.5;
  pull.Play(V(0, 0, 0), 4);
  check('stopped, then four emitted', ps.particleCount === 4, `${ps.particleCount}`);
  frames(2);
  check('not yet pulling', pull.isActive === false);
  frames(1);
  check('pulling once 0.51 s have passed', pull.isActive === true);
  frames(1);
  check('the pull gathers speed', Math.abs(pull.speedAdd - 0.5) < 1e-5, `${pull.speedAdd}`);
});
