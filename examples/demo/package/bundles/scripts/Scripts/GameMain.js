// The demo game's entry module: uses the shell the way a game does and reports what it did.
const native = require('native');
const Greeter = require('./demo/Greeter');

const K = native.ApplicationKernel;
const say = (text) => console.log('[demo] ' + text);

K.OnInitSuccessful('88');
say('notch height reported: ' + K.height);
say(Greeter.greet(K.runtimeBuildVersion));

// Everything the demo waits for; it quits once all arrived and the boot panel has closed.
const pending = new Set(['timer', 'sprite', 'text', 'start']);
const done = (what) => pending.delete(what);

let frames = 0;
K.GetApplicationTs().updateDelegate = () => {
  frames++;
  if (pending.size === 0 && native.engine.SceneObject.Find('UIRoot/BootstrapPanel') == null) {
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
