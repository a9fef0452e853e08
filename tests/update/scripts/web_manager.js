// Web text requests from scripts: argument checks, then a GET and a JSON POST the test serves.
const { Rare } = require('native');
const web = Rare.GWebManager.GetInstance();

check('one shared instance', web === Rare.GWebManager.GetInstance() && new Rare.GWebManager() !== web);
expectThrows('GET without arguments', () => web.RequestTextAsync(), 'invalid arguments to RequestTextAsync');
expectThrows('GET with four arguments', () => web.RequestTextAsync(serverUrl, null, null, null), 'invalid arguments to RequestTextAsync');
expectThrows('GET with a number', () => web.RequestTextAsync(5), 'invalid arguments to RequestTextAsync');
expectThrows('form POST with a text for the form', () => web.RequestTextAsyncByPost(serverUrl, 'form'), 'invalid arguments to RequestTextAsyncByPost');
expectThrows('JSON POST with one argument', () => web.RequestTextAsyncByPostJson(serverUrl), 'invalid arguments to RequestTextAsyncByPostJson');
expectThrows('JSON POST of null', () => web.RequestTextAsyncByPostJson(serverUrl + '/hello', null), 'native exception:');

let got = null, posted = null, failed = null;
globalThis.steps = [
  () => {
    web.RequestTextAsync(serverUrl + '/hello');  // no callbacks at all
    web.RequestTextAsync(serverUrl + '/hello', (text) => { got = text; });
    web.RequestTextAsyncByPostJson(serverUrl + '/hello', '{}', (text) => { posted = text; }, null, { 'X-Game': 'quillmoor' });
    web.RequestTextAsync(serverUrl + '/missing', null, (loader) => { failed = [loader.Url, loader.Error]; });
    return true;
  },
  () => got !== null && posted !== null && failed !== null,
  () => {
    check('the GET body', got === 'hi');
    check('the JSON POST body', posted === 'hi');
    check('the failed loader is readable in its callback', failed[0].endsWith('/missing') && failed[1].includes('404'), JSON.stringify(failed));
    return true;
  },
];
