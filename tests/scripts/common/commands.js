// Commands from scripts: nested composites, the delayed completion and the ignored calls.
const { CompositeCommand, AbstractCommand } = require('native');
const SEQUENCE = 0, PARALLEL = 1;

const nothing = new AbstractCommand();
expectThrows('an abstract command makes no native object', () => nothing.Execute(), 'native exception:');

frameAt(1.0);
const seq = new CompositeCommand(SEQUENCE);
const events = [];
const inner = new CompositeCommand(PARALLEL);
inner.OnCommandComplete = () => events.push('inner');  // replaced when the parent starts it
seq.AddCommand(inner);
seq.AddCommand(new CompositeCommand(SEQUENCE));
seq.OnCommandItemComplete = (c) => events.push(c === inner ? 'item inner' : 'item other');
seq.delayInvokeComplete = 0.25;
seq.OnCommandComplete = (c) => events.push(c === seq ? 'done' : 'done?');
seq.Execute();
check('items complete inside Execute, in order', events.join(',') === 'item inner,item other', events.join(','));
check('counts', seq.TotalCount === 2 && seq.LeftCount === 0 && seq.ExecutedCount === 2 && !seq.IsPlaying);
check('the current command is the last item started', seq.CurrentCommand !== inner && seq.CurrentCommand !== null);
advance(200);
check('completion waits for its 250 ms timer', events.length === 2);
advance(50);
check('then completes with the composite', events.join(',') === 'item inner,item other,done', events.join(','));
check('the item callbacks were cleared', inner.OnCommandComplete === null && inner.OnCommandError === null);

const par = new CompositeCommand(PARALLEL);
par.Mode = SEQUENCE;
check('mode is settable while idle', par.Mode === SEQUENCE);
par._isPlaying = true;
par.Mode = PARALLEL;
check('mode is ignored while playing', par.Mode === SEQUENCE);
let ran = false;
par.OnCommandComplete = () => { ran = true; };
par.Execute();
check('Execute while playing does nothing', !ran);
par.ClearAllCommand();
check('ClearAllCommand returns to idle', !par.IsPlaying && par._totalCount === 0);
par.Execute();
check('an empty run completes at once', ran);
