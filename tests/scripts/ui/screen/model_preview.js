// A model preview on the overlay canvas the test built ("Canvas", world units are screen
// pixels), on a mouse platform: a drag on the element turns the model, the wheel axis zooms the
// preview camera, and LookFace frames the face.
const native = require('native');
const { SceneObject, UIRect, UIImage, Vector2, Vector3, Camera } = native.engine;
const { ImageFreeRotate } = native;

const element = new SceneObject('preview');
element.transform.SetParent(SceneObject.Find('Canvas').transform, false);
element.transform.position = new Vector3(540, 960, 0);
element.AddComponent(UIRect).sizeDelta = new Vector2(400, 400);
element.AddComponent(UIImage);  // takes the presses
const preview = element.AddComponent(ImageFreeRotate);

const model = new SceneObject('model');
const cameraObject = new SceneObject('preview camera');
cameraObject.transform.position = new Vector3(0, 1.13, -6);
const camera = cameraObject.AddComponent(Camera);
preview.targetGo = model;
preview.camera = camera;
check('fields read back', preview.targetGo === model && preview.camera === camera && preview.speed === 20);
preview.speed = 5;
check('speed is the script\'s to write', preview.speed === 5);
preview.SetModelHeight(1);
advance(20);  // start, and the canvas draws once

const yaw = () => { const y = model.transform.eulerAngles.y; return y > 180 ? y - 360 : y; };
move(540, 960); advance(20);  // the mouse over the element first
press(540, 960); advance(20);
move(550, 960); advance(20);  // 10 px: one "Mouse X" unit
check('a drag of one mouse unit turns the model 10 degrees', Math.abs(yaw() + 10) < 1e-3, yaw());
release(); advance(20);
move(600, 960); advance(20);
check('released: moving turns nothing', Math.abs(yaw() + 10) < 1e-3, yaw());
preview.OnPointerPressed(null);
axis('Mouse X', 1); advance(20);
check('the press hook called by a script holds the model too', Math.abs(yaw() + 20) < 1e-3, yaw());
preview.OnPointerReleased(null);
axis('Mouse X', 1); advance(20);
check('and the release hook lets it go', Math.abs(yaw() + 20) < 1e-3, yaw());

const away = () => cameraObject.transform.position.z;
axis('Mouse ScrollWheel', 1); advance(100);
check('the wheel brings the camera toward its goal 2 units away', away() > -6 && away() < -5.5, away());
for (let i = 0; i < 50; ++i) advance(100);
check('it glides to 2 units from the aim point', Math.abs(away() + 2) < 0.05, away());

preview.LookFace();
const p = cameraObject.transform.position;
const fromFace = Math.hypot(p.x, p.y - 0.95, p.z);
check('LookFace places the camera 2 units in front of the face at once', Math.abs(fromFace - 2) < 1e-3 && p.z < 0,
      p.x + ',' + p.y + ',' + p.z);
advance(300);
check('and turns the model back to the front', Math.abs(yaw()) < 1e-2, yaw());

const bare = new SceneObject('bare').AddComponent(ImageFreeRotate);
expectThrows('SetModelHeight without a target', () => bare.SetModelHeight(1), 'ImageFreeRotate.targetGo is not set');
bare.targetGo = model;
expectThrows('LookFront without a camera', () => bare.LookFront(), 'ImageFreeRotate.camera is not set');
