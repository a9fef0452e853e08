// The resource manager, atlas cache and their records from scripts: constants, argument rules,
// detached instances, fields and references.
const { GResManager, LoadedAssetBundle, AtlasInfo, AtlasManager, AtlasSpriteManager } = require('native');

check('constants', GResManager.ASSETBUNDLE_FOLDER === 'AssetBundles' && GResManager.VARIANT === '.ab' && GResManager.ASSET_PATH_PREFIX === 'Assets/Res/');

const detached = new GResManager();
check('a script-made manager is not the instance', GResManager.GetInstance() !== detached);
check('panel download size', detached.GetPanelShowDownLoadSize() === 2);
check('hot update off before the configuration is read', detached.GetHotUpdateEnabled() === false);
check('bundle path without record', detached.GetAssetBundlePath('ui').endsWith('/AssetBundles/Android/ui'));
check('bundle path, two arguments', detached.GetAssetBundlePath('ui', false).endsWith('/ui'));
expectThrows('GetAssetBundlePath takes one or two arguments', () => detached.GetAssetBundlePath('a', true, 1), 'invalid arguments to GetAssetBundlePath');
expectThrows('LoadAssetBundleAsync wants a function second', () => detached.LoadAssetBundleAsync('a', 5), 'invalid arguments to LoadAssetBundleAsync');
expectThrows('LoadSpriteInAtlasAsync takes three or four arguments', () => detached.LoadSpriteInAtlasAsync('a', 'b'), 'invalid arguments to LoadSpriteInAtlasAsync');
check('unknown asset path', detached.GetAssetBundleNameByAssetPath('UI/none.png') === null);

const entry = new LoadedAssetBundle(null, 2);
check('entry fields', entry.assetBundle === null && entry.referencedCount === 2);
check('references go below zero', entry.DeleteReference() === 1 && entry.DeleteReference() === 0 && entry.DeleteReference() === -1);
check('AddReference', entry.AddReference() === 0);
entry.Unload();
check('Unload sets the count to 0', entry.referencedCount === 0);

const info = new AtlasInfo();
check('new record', info.GetSpriteNum() === 0 && info.GetSprites() === null && info.texturePath === null && info.texture === null);
info.texturePath = 'UI/a.png';
check('texturePath round-trips', info.texturePath === 'UI/a.png');
check('no sprite of a name', info.GetSprite('x') === null && Object.keys(info.GetSpriteMap()).length === 0);

const atlases = AtlasManager.GetInstance();
check('one shared atlas cache', atlases === AtlasManager.GetInstance() && new AtlasManager() !== atlases);
atlases.Init((tag) => 'UI/' + tag + '.spriteatlas');
atlases.AddAtlas('p', info);
let got = null;
atlases.LoadAtlasAsync('p', (a) => { got = a; });
check('a registered atlas calls back at once', got === info && atlases.GetAtlas('p') === info);
atlases.RemoveAtlas('p');
check('removed', atlases.GetAtlas('p') === null);
expectThrows('LoadAtlasAsync takes one or two arguments', () => atlases.LoadAtlasAsync('p', null, 1), 'invalid arguments to LoadAtlasAsync');

const sprites = AtlasSpriteManager.Instance;
check('shared sprite manager', sprites === AtlasSpriteManager._instance);
const replacement = new AtlasSpriteManager();
AtlasSpriteManager._instance = replacement;
check('scripts may replace the instance', AtlasSpriteManager.Instance === replacement);
AtlasSpriteManager._instance = sprites;
test('empty caches', () => { sprites.RemoveCache('none'); sprites.ClearCache(); });
