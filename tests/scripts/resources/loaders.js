// The loaders from scripts: construction, base members through the prototype chain, handler
// fields, argument rules of Load and Dispose, a queue over loaders.
const { GBaseLoader, GBinaryLoader, GTextLoader, GAllAssetLoader, GAssetBundleLoader, GLoaderQueue, GSceneLoader } = require('native');

const nothing = new GBaseLoader();
expectThrows('new GBaseLoader yields no native object', () => nothing.Load(), 'native exception:');

const l = new GTextLoader();
check('defaults', l.AutoDispose === true && l.IsAsync === false && Array.isArray(l.FallbackUrl) && l.FallbackUrl.length === 0);
check('LoadedBytes is a big integer', typeof l.LoadedBytes === 'bigint' && l.LoadedBytes === 0n);
check('LoadRate of a loader never started', l.LoadRate === 0);
l.Url = 'C:/data/x.txt';
l.Name = 'label';
l.TimeOut = 3;
l.FallbackUrl = ['a', 'b'];
check('base members round-trip', l.Url === 'C:/data/x.txt' && l.Name === 'label' && l.TimeOut === 3 && l.FallbackUrl[1] === 'b');
check('Text before any load', l.Text === null);
check('Content before any load', l.Content === null);

const f = () => {};
l.OnLoadComplete = f;
check('an assigned function reads back', l.OnLoadComplete === f);
l.OnLoadComplete = null;
check('null clears the handlers', l.OnLoadComplete === null);

expectThrows('Dispose with an argument on a text loader', () => l.Dispose(1), 'invalid arguments to Dispose');
test('Dispose with an argument on a web loader ignores it', () => new GBinaryLoader().Dispose(1));
expectThrows('Load with an argument on an all-assets loader', () => new GAllAssetLoader().Load(1), 'invalid arguments to Load');
expectThrows('Load with two arguments on a web loader', () => new GBinaryLoader().Load('GET', null), 'invalid arguments to Load');
test('Load with three arguments and a null form', () => {
  const b = new GBinaryLoader();
  b.Load('PUT', null, null);
  check('an unknown method starts nothing', b.IsLoading === false);
});

const bundleLoader = new GAssetBundleLoader();
check('FileExists answers true for any path', bundleLoader.FileExists('') === true && bundleLoader.FileExists('x/y.js'));
const holder = { value: null };
const text = bundleLoader.ReadFile('absent.js', holder);
check('ReadFile of a missing module', text === null && typeof holder.value === 'string' && holder.value.endsWith('absent.js'));

const scene = new GSceneLoader();
scene.SceneName = 'Battle';
scene.LoadSceneMode = 7;
check('scene loader fields', scene.SceneName === 'Battle' && scene.LoadSceneMode === 7 && scene.Content === null);

const q = new GLoaderQueue();
check('queue defaults', q.maxConnection === 6 && q.TotalLoadCount === 0 && q.Progress === 0);
q.AddLoader(new GTextLoader());
check('AddLoader counts', q.TotalLoadCount === 1);
q.Dispose();
expectThrows('AddLoader after Dispose', () => q.AddLoader(new GTextLoader()), 'native exception:');
