// A joystick on the camera canvas the test built ("Canvas", screen 1080 × 1920, its centre at
// the middle of the screen), driven by pointer input; the outputs are read after the frame.
const native = require('native');
const { SceneObject, UIRect, UIImage, Vector2 } = native.engine;
const { Joystick } = native;

const canvas = SceneObject.Find('Canvas');
const rect = (name, parent, size) => {
  const o = new SceneObject(name);
  o.transform.SetParent(parent.transform, false);
  const r = o.AddComponent(UIRect);
  r.sizeDelta = size;
  r.anchoredPosition = new Vector2(0, 0);
  return r;
};
const background = rect('background', canvas, new Vector2(400, 400));
background.gameObject.AddComponent(UIImage);  // takes the presses
const knob = rect('knob', background.gameObject, new Vector2(40, 40));
const arrowParent = rect('arrowParent', background.gameObject, new Vector2(10, 10));
const arrow = new SceneObject('arrow');
arrow.transform.SetParent(arrowParent.transform, false);

const stick = background.gameObject.AddComponent(Joystick);
stick.joyBackground = background;
stick.joyCenter = knob;
stick.joystickRect = background;
stick.joystickArrow = arrow;
check('fields read back', stick.joyCenter === knob && stick.joystickArrow === arrow && stick.joystickUI === null && !stick.isMove);
advance(20);  // start, and the canvas draws once
check('the arrow is hidden at start', !arrow.activeSelf);

press(540, 1060); advance(20);
check('a press in the area tracks the pointer', stick.isMove);
check('up: angle 0', Math.abs(stick.angle) < 1e-3, stick.angle);
const up = stick.targetDirection;
check('up: targetDirection (0, 0, 1)', Math.abs(up.x) < 1e-5 && up.y === 0 && Math.abs(up.z - 1) < 1e-5, up.x + ',' + up.y + ',' + up.z);
check('the arrow shows beyond two fifths of the radius', arrow.activeSelf, knob.anchoredPosition.x + ',' + knob.anchoredPosition.y);

move(440, 960); advance(20);
check('left: angle 90', Math.abs(stick.angle - 90) < 1e-3, stick.angle);
check('left: xRange -1', Math.abs(stick.xRange + 1) < 1e-5 && Math.abs(stick.yRange) < 1e-5, stick.xRange);
check('the knob stays within the radius', knob.anchoredPosition.magnitude <= 180 + 1e-3, knob.anchoredPosition.magnitude);

stick.angle = 7;
check('a script may write the outputs', stick.angle === 7);
release(); advance(20);
check('the release resets every output', !stick.isMove && stick.angle === 0 && stick.xRange === 0 && stick.yRange === 0 &&
      stick.targetDirection.z === 0 && !arrow.activeSelf);

// The free camera: W held for one second of 20 frames moves the main camera 5 units forward.
const { FreeCameraControl } = native;
const camera = new SceneObject('Main Camera');
camera.tag = 'MainCamera';
const rig = new SceneObject('rig');
check('the free camera is a component', rig.AddComponent(FreeCameraControl) instanceof FreeCameraControl);
advance(50);  // start
key('w', 'down');
for (let i = 0; i < 20; ++i) advance(50);
key('w', 'up');
advance(50);
check('W for a second: 5 units forward', Math.abs(camera.transform.position.z - 5) < 1e-3, camera.transform.position.z);
