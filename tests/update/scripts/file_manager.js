// The catalogue manager from scripts: constants, paths, lookups, copies with their argument
// checks, and a comparison and a by-tag download against the test server.
const { Rare } = require('native');
const { GFileManager, GFileBundleInfo } = Rare;

check('constants', GFileManager.FILENAME_FILES_TXT === 'bundleFiles.txt' && GFileManager.FILENAME_BUILDVERSION_TXT === 'buildversion.txt' &&
  GFileManager.FILENAME_BUNDLESTABLE_TXT === 'bundles_table.txt' && GFileManager.FILENAME_APPCONFIG_JSON === 'app_config.json');
const m = GFileManager.GetInstance();
check('one shared instance', m === GFileManager.GetInstance() && new GFileManager() !== m);
check('data-folder path', m.GetBundlesInfoConfigPersistentDataPath() === dataFolder + 'bundleFiles.txt', m.GetBundlesInfoConfigPersistentDataPath());

const fm = new GFileManager();
const rec = (line) => { const r = new GFileBundleInfo(); r.Parse(line); return r; };
const a = rec('a.ab|a_1.ab|10|h|3|ui|1');
fm.UpdateStorageBundleInfo(a);
fm.UpdateStorageBundleInfo(rec('b.ab|b_1.ab|20|h|2|ui|0'));
check('lookup gives the stored object', fm.GetBundleInfo('a.ab') === a);
check('absent name', fm.GetBundleInfo('zz') === null);
check('lists by tag', fm.GetBundlesByTags('ui').length === 2 && fm.GetCDNBundlesByTags('ui')[0] === a);
check('size by tag', fm.GetSizeByTags('ui') === 10);
check('stored', fm.HasBundleInfoOnStorage('b.ab') && !fm.HasBundleInfoOnStorage('a.ab'));
const map = fm.StorageBundlesInfo;
const other = new GFileManager();
other.StorageBundlesInfo = map;
check('a map moves between managers by reference', other.GetBundleInfo('a.ab') === a);
fm.cdnBuildVersion = '1.0.3.1';
check('version fields', fm.cdnBuildVersion === '1.0.3.1' && fm.storageBuildVersion === '');

// Copies: two, three or four arguments of the right kinds.
let done = 0, items = 0;
m.CopyFile(packageFolder + '/buildversion.txt', dataFolder);
m.CopyFile(packageFolder + '/buildversion.txt', dataFolder + 'copy.txt', () => ++done);
check('CopyFile completes before returning off Android', done === 1);
m.CopyFiles([packageFolder + '/buildversion.txt'], dataFolder);
m.CopyFiles([packageFolder + '/buildversion.txt'], dataFolder, () => ++done);
m.CopyFiles([packageFolder + '/buildversion.txt'], dataFolder, () => ++done, () => ++items);
check('CopyFiles completes once per call and never per item here', done === 3 && items === 0);
check('the copy is there', m.HasCacheFile('copy.txt') && m.ReadCacheFile('copy.txt').Length === 7);
expectThrows('CopyFile with one argument', () => m.CopyFile('x'), 'invalid arguments to CopyFile');
expectThrows('CopyFile with a number', () => m.CopyFile(1, dataFolder), 'invalid arguments to CopyFile');
expectThrows('CopyFiles with a text for the list', () => m.CopyFiles('x', dataFolder), 'invalid arguments to CopyFiles');
expectThrows('CopyFiles with five arguments', () => m.CopyFiles([], dataFolder, null, null, null), 'invalid arguments to CopyFiles');
expectThrows('a missing source', () => m.CopyFile(packageFolder + '/none.txt', dataFolder), 'native exception:');

// The server, in steps the test drives: a comparison with and without its error callback, then a
// by-tag download.
let result = null, errors = 0, complete = null;
const progress = [];
globalThis.steps = [
  () => {
    fm.CompareFiles(serverUrl + '/missing.txt', () => { result = 'no'; }, () => ++errors);
    fm.CompareFiles(serverUrl + '/missing.txt', () => { result = 'no'; });
    fm.CompareFiles(serverUrl + '/bundleFiles.txt', (list, total) => { result = [list.map((r) => r.name), total]; });
    return true;
  },
  () => result !== null && errors > 0,
  () => {
    check('the unreadable catalogue is reported once', errors === 1);
    check('the comparison lists the start-up file', result[0].join() === 'c.ab' && result[1] === 3, JSON.stringify(result));
    fm.DownloadBundleByTag('ui', (total, loaded, files, arrived) => progress.push([total, files, arrived]), (all) => { complete = all; });
    return true;
  },
  () => complete !== null,
  () => {
    check('by-tag download arrives', complete === true);
    check('progress has four numbers', progress.length > 0 && progress[0][0] === 10 && progress[0][1] === 1, JSON.stringify(progress));
    check('the record is stored now', fm.GetBundleInfo('a.ab').location === 2);
    return true;
  },
];
