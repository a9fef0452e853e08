// The demo game's entry module: uses the shell the way a game does and reports what it did.
const native = require('native');
const Greeter = require('./demo/Greeter');

const K = native.ApplicationKernel;
const say = (text) => console.log('[demo] ' + text);

K.OnInitSuccessful('88');
say('notch height reported: ' + K.height);
say(Greeter.greet(K.runtimeBuildVersion));

// Everything the demo waits for; it quits once all arrived and the boot panel has closed.
const pending = new Set(['timer', 'sprite', 'text', 'start', 'hold']);
const done = (what) => pending.delete(what);

// A long-press button in the middle of the screen, its events logged. Once the boot panel has
// gone it waits at most 2 s for a hold (scripts/demo.sh --input examples/demo/input/hold.txt
// holds it for a second).
const { SceneObject, UIRect, UIImage, Vector2, Vector3 } = native.engine;
const holdObject = new SceneObject('HoldButton');
holdObject.transform.SetParent(SceneObject.Find('UIRoot/Canvas').transform, false);
holdObject.transform.position = new Vector3(540, 960, 0);  // the overlay canvas's units are pixels
holdObject.AddComponent(UIRect).sizeDelta = new Vector2(400, 400);
holdObject.AddComponent(UIImage);
const hold = holdObject.AddComponent(native.LongClickButton);
hold.OnLongClickDown.AddListener(() => say('long-press button: held past ' + hold.Delay.toFixed(1) + ' s'));
hold.OnLongClickUp.AddListener(() => {
  say('long-press button: released after the long press');
  done('hold');
});
hold.OnLongClickExit.AddListener(() => say('long-press button: pointer left'));
hold.onClick.AddListener(() => say('long-press button: tapped'));
// A joystick in the lower left corner; every new angle of a drag is logged
// (scripts/demo.sh --input examples/demo/input/stick.txt drags it to the left: angle 90).
const stickRect = (name, parent, size) => {
  const o = new SceneObject(name);
  o.transform.SetParent(parent.transform, false);
  const r = o.AddComponent(UIRect);
  r.sizeDelta = size;
  return r;
};
const stickBackground = stickRect('Joystick', SceneObject.Find('UIRoot/Canvas'), new Vector2(300, 300));
stickBackground.transform.position = new Vector3(270, 400, 0);
stickBackground.gameObject.AddComponent(UIImage);  // takes the presses
const stickArrow = new SceneObject('Arrow');
stickArrow.transform.SetParent(stickRect('ArrowPivot', stickBackground.gameObject, new Vector2(20, 20)).transform, false);
const stick = stickBackground.gameObject.AddComponent(native.Joystick);
stick.joyBackground = stickBackground;
stick.joystickRect = stickBackground;
stick.joyCenter = stickRect('Knob', stickBackground.gameObject, new Vector2(100, 100));
stick.joystickArrow = stickArrow;
let stickAngle = null;
const logStick = () => {
  if (!stick.isMove) {
    stickAngle = null;
    return;
  }
  if (stick.xRange === 0 && stick.yRange === 0) return;  // still on the centre
  const angle = Math.round(stick.angle);
  if (angle !== stickAngle) say('joystick: angle ' + angle);
  stickAngle = angle;
};

// The wait runs on game time, like the other timers here.
let holdWait = null;
const waitForHold = () => {
  if (holdWait || !pending.has('hold') || SceneObject.Find('UIRoot/BootstrapPanel') != null) return;
  say('long-press button ready');
  holdWait = new native.EnterFrameTimer(2000, 1);
  holdWait.onComplete = () => {
    holdWait.Dispose();
    if (!pending.has('hold')) return;
    say('no long press within 2 s');
    done('hold');
  };
  holdWait.Start();
};

let frames = 0;
K.GetApplicationTs().updateDelegate = () => {
  frames++;
  waitForHold();
  logStick();
  if (pending.size === 0 && SceneObject.Find('UIRoot/BootstrapPanel') == null) {
    say('all done after ' + frames + ' frames; quitting');
    pending.add('quit');
    native.engine.Application.Quit();
  }
};

const timer = new native.EnterFrameTimer(400, 3);
timer.onTimer = () => say('timer fired ' + timer.CurrentCount + ' of ' + timer.RepeatCount);
timer.onComplete = () => done('timer');
timer.Start();

// The atlas cache: atlases requested late resolve through this name-to-path function.
native.AtlasManager.GetInstance().Init((tag) => 'UI/' + tag + '.spriteatlas');
const res = native.GResManager.GetInstance();
res.LoadSpriteInAtlasAsync('', 'UI/Icons.spriteatlas', 'right', (sprite) => {
  say('sprite out of the atlas: ' + (sprite ? sprite.name : 'none'));
  done('sprite');
});
res.LoadTextAssetAsync('Config/welcome.txt', (asset) => {
  say('text asset: ' + (asset ? asset.text.trim() : 'none'));
  done('text');
});

const actor = new native.engine.SceneObject('DemoActor');
native.GJsComponent.BindJS(actor, {
  Start() {
    say('bound scene object "' + actor.name + '" received Start');
    done('start');
  },
});

// The shell leaves the boot bar below full; the game finishes it.
K.SetProgressBar(1);
