// The platform facades from scripts.
const { SDKManager, Analysis, CorvidaSDK, GroMoreSDK } = require('native');

check('nothing before Init', SDKManager.GetADManager() === null && SDKManager.GetCorvidaSDK() === null);
expectThrows('OnQuit before Init', () => SDKManager.OnQuit(), 'native exception:');
SDKManager.Init(null);
check('the bridge', SDKManager.GetADManager() instanceof GroMoreSDK);
check('the analytics facade', SDKManager.GetAnalysis() instanceof Analysis);

const m1 = Analysis.GetMap(), m2 = Analysis.GetMap();
check('GetMap gives a new native map each call', m1 !== null && typeof m1 === 'object' && m1 !== m2);
Analysis.SendEvent('level', '{"n":1}');
Analysis.SendEvent('level', null);
SDKManager.GetAnalysis().Init();
Analysis.SetUser('{}');
expectThrows('an event without a name', () => Analysis.SendEvent(null, '{}'), 'native exception:');

const sdk = SDKManager.GetCorvidaSDK();
const seen = [];
sdk.SetExceptionBack((condition, trace, type) => seen.push(type + ':' + condition));
const { GDebug } = require('native');
GDebug.Log('hello');
GDebug.LogWarning('careful');
check('log messages reach the script callback with their types',
      seen.join('|') === '3:hello|2:careful', seen.join('|'));
sdk.SetExceptionBack(null);
GDebug.Log('dropped');
check('a null callback stops the forwarding', seen.length === 2);

const events = [];
sdk.SetCorvidaSdkDelegate((code, text) => events.push(code + '[' + text + ']'));
sdk.ShowDebugBtn();
check('ShowDebugBtn', events.join() === '1[]');
check('fixed answers', sdk.GetCountry() === 'CN' && sdk.GetAdjustBack() === '' && typeof sdk.IsDebug() === 'boolean');
check('the resource version starts with the online part', sdk.GetResVersion().startsWith('线上'));
expectThrows('a file outside the data folder', () => sdk.WriteFile('/', '../escape', 'x'), 'native exception:');
SDKManager.OnQuit();
check('a facade made by a script', new CorvidaSDK().GetCountry() === 'CN');
