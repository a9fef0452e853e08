// Pools, debug options and save files from scripts.
const native = require('native');
const { ObjectPoolManager, GameObjectPool, PoolInfo } = native.DOVoruruvod;
const { DebugOptions, StorageUtil, CacheUtil } = native;
const SceneObject = native.engine.SceneObject;

const gm = new SceneObject('GameManager');
const pools = new ObjectPoolManager();
check('Get of an unknown name', pools.Get('fx') === null && pools.GetPool('fx') !== null);
const spark = new SceneObject('spark');
pools.Release('fx', spark);
check('a released object comes back', pools.Get('fx') === spark);
check('CreatePool with one to four arguments', pools.CreatePool('a') !== null && pools.CreatePool('b', 0) !== null &&
      pools.CreatePool('c', 0, 5) !== null && pools.CreatePool('d', 0, 5, null) !== null);
expectThrows('CreatePool without arguments', () => pools.CreatePool(), 'invalid arguments to CreatePool');
expectThrows('CreatePool with a number for the name', () => pools.CreatePool(5), 'invalid arguments to CreatePool');
expectThrows('a pool of clones without a template', () => pools.CreatePool('e', 2), 'native exception:');
expectThrows('releasing none', () => pools.Release('fx', null), 'native exception:');
const own = new GameObjectPool('own', gm.transform);
check('a pool made by a script starts empty', own.NextAvailableObject() === null);
expectThrows('GameObjectPool with one argument', () => new GameObjectPool('p'),
             'invalid arguments to DOVoruruvod.GameObjectPool constructor');
const info = new PoolInfo();
info.poolName = 'coins';
info.poolSize = 3;
info.fixedSize = true;
check('PoolInfo fields', info.poolName === 'coins' && info.poolSize === 3 && info.fixedSize && info.prefab === null);

const options = DebugOptions.Current;
check('one shared options object', options === DebugOptions.Current);
const seen = [];
const onChange = (sender, name) => seen.push((sender === options ? 'self:' : 'other:') + name);
options.OnPropertyChanged('before');
options.add_PropertyChanged(onChange);
options.OnPropertyChanged('speed');
options.remove_PropertyChanged(onChange);
options.OnPropertyChanged('after');
options.World();
options.SkipLevel();
check('PropertyChanged reaches subscribers only', seen.join(',') === 'self:speed', seen.join(','));

StorageUtil.SaveStorage('bytes', new Uint8Array([1, 2, 255]).buffer);
const back = new Uint8Array(StorageUtil.LoadStorage('bytes'));
check('bytes round trip as an ArrayBuffer', back.length === 3 && back[2] === 255);
StorageUtil.SaveStringStorage('text', 'h\u00e9');
check('text saved as UTF-8', new Uint8Array(StorageUtil.LoadStorage('text')).length === 3);
check('GetStoragePath with one or two arguments',
      StorageUtil.GetStoragePath('x').endsWith('/x.json') && StorageUtil.GetStoragePath('x', 'dat').endsWith('/x.dat'));
expectThrows('SaveStorage of null', () => StorageUtil.SaveStorage('n', null), 'native exception:');
expectThrows('a name that climbs out', () => StorageUtil.SaveStringStorage('../x', 'y'), 'native exception:');
check('no cache file without the folder', CacheUtil.HasCacheFile('c.txt') === false && CacheUtil.LoadCacheFileByBytes('c.txt') === null);
