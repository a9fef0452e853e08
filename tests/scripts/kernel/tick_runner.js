// The tick list and the ticker interface from scripts.
const { TickRunner, ITicker, EnterFrameTimer } = require('native');
const runner = TickRunner.GetInstance();
check('GetInstance is one object', runner === TickRunner.GetInstance());

const t = new EnterFrameTimer(0);
let n = 0;
t.onTimer = () => ++n;
runner.AddTicker(t);
check('AddTicker with one argument', runner.HasTicker(t));
runner.RemoveTicker(t);
runner.AddTicker(t, 1000);
check('AddTicker with two arguments', runner.HasTicker(t));
runner.RemoveTicker(t);
check('HasTicker without tests', runner.HasTicker(42) === false && runner.HasTicker() === false);
runner.AddTicker(null);
check('AddTicker takes null', true);
expectThrows('AddTicker with three arguments', () => runner.AddTicker(t, 1, 2), 'invalid arguments to AddTicker');
expectThrows('AddTicker with a script object', () => runner.AddTicker({}), 'invalid arguments to AddTicker');
expectThrows('AddTicker with a text interval', () => runner.AddTicker(t, '5'), 'invalid arguments to AddTicker');
expectThrows('AddLateTicker with a function', () => runner.AddLateTicker(() => 1), 'invalid arguments to AddLateTicker');

const own = new TickRunner();
check('the constructor makes a further instance', own !== runner);
own.Update();
check('Update before Init does nothing', true);
expectThrows('AddTicker before Init', () => own.AddTicker(t), 'native exception:Object reference not set');

const nothing = new ITicker();
expectThrows('new ITicker yields no native object', () => nothing.OnTick(), 'native exception:');
t.Start();
ITicker.prototype.OnTick.call(t);
check('ITicker.OnTick calls the native implementation', n === 1, n);
t.Dispose();
