// An avatar in front of the main camera the test built (on a phone player), turned by a touch
// drag on its body.
const native = require('native');
const { SceneObject } = native.engine;
const { AvatarFreeRotate } = native;

const avatar = new SceneObject('avatar');
check('the avatar rotation is a component', avatar.AddComponent(AvatarFreeRotate) instanceof AvatarFreeRotate);
advance(16);  // start: the collider is set
press(540, 960, 1); advance(16);
move(550, 960, 1); advance(16);
const yaw = avatar.transform.eulerAngles.y;
check('10 pixels right lower the yaw by 6 degrees', Math.abs(yaw - 354) < 1e-3, yaw);
release(1); advance(16);
press(100, 100, 2); advance(16);
move(300, 100, 2); advance(16);
release(2); advance(16);
check('a drag elsewhere turns nothing', Math.abs(avatar.transform.eulerAngles.y - yaw) < 1e-3, avatar.transform.eulerAngles.y);
