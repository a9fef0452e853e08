// The millisecond timer from scripts: construction, start, firings on the right frames.
const { EnterFrameTimer, TickRunner, ITicker } = require('native');

test('constructor with 0, 1 and 2 arguments', () => {
  const a = new EnterFrameTimer();
  const b = new EnterFrameTimer(250);
  const c = new EnterFrameTimer(100, 3);
  check('no arguments', a.Delay === 0 && a.RepeatCount === 0);
  check('one argument', b.Delay === 250 && b.RepeatCount === 0);
  check('two arguments', c.Delay === 100 && c.RepeatCount === 3 && !c.Running && c.CurrentCount === 0);
});
expectThrows('constructor with 3 arguments', () => new EnterFrameTimer(1, 2, 3), 'invalid arguments to EnterFrameTimer constructor');
expectThrows('constructor with a text', () => new EnterFrameTimer('5'), 'invalid arguments to EnterFrameTimer constructor');
check('a negative delay wraps', new EnterFrameTimer(-1).Delay === 4294967295);

// Delay 100, repeat 3, started at 2.000 s, passes every 40 ms.
frameAt(2.0);
const timer = new EnterFrameTimer(100, 3);
const fired = [];
timer.onTimer = () => fired.push('T' + timer.CurrentCount);
timer.onComplete = () => fired.push('C' + (timer.Running ? 'running' : 'stopped'));
timer.Start();
check('running after Start', timer.Running);
check('registered in the tick list', TickRunner.GetInstance().HasTicker(timer));
const frames = [];
for (let i = 1; i <= 10; ++i) {
  const before = fired.length;
  advance(40);
  if (fired.length > before) frames.push(2000 + 40 * i);
}
check('fires on the frames at 2.120, 2.200 and 2.320', frames.join(',') === '2120,2200,2320', frames.join(','));
check('fires three times, then completes stopped', fired.join(' ') === 'T1 T2 T3 Cstopped', fired.join(' '));
check('left the tick list', !TickRunner.GetInstance().HasTicker(timer));
check('reads back the script function', typeof timer.onTimer === 'function');

// Time scale 0: time stands still, and on resuming only game time is caught up.
frameAt(5.0);
const paused = new EnterFrameTimer(100);
let count = 0;
paused.onTimer = () => ++count;
paused.Start();
setTimeScale(0);
for (let i = 0; i < 10; ++i) advance(100);
check('no firing while the time scale is 0', count === 0, count);
setTimeScale(1);
advance(250);
check('catches up only the game time that passed', count === 2, count);
paused.Dispose();
check('dispose clears the callbacks', paused.onTimer === null && !paused.Running);

// SetTimeOut with a script function.
frameAt(10.0);
let timeouts = 0;
const once = EnterFrameTimer.SetTimeOut(250, () => ++timeouts);
advance(200);
check('not before its delay', timeouts === 0);
advance(50);
advance(500);
check('once after its delay', timeouts === 1 && !once.Running, timeouts);
