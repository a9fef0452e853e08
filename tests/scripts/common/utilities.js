// The small static helpers from scripts: argument rules, results and error texts.
const native = require('native');
const { GDebug, ComponentExtensions, EncryptUtil, StringUtils, PlatformUtil } = native;
const { Util, AppConst } = native.DOVoruruvod;

expectThrows('Log without arguments', () => GDebug.Log(), 'invalid arguments to Log');
expectThrows('LogWarning without arguments', () => GDebug.LogWarning(), 'invalid arguments to LogWarning');
test('Log of a number', () => GDebug.Log(3));
test('LogWarning with a format', () => GDebug.LogWarning('{0} and {1}', 3, 5));
expectThrows('a number with arguments', () => GDebug.Log(3, 5), 'native exception:');
expectThrows('a bad placeholder', () => GDebug.LogError('{1}', 5), 'native exception:');

check('IsNull(null)', ComponentExtensions.IsNull(null) === true);
expectThrows('IsNull of a number', () => ComponentExtensions.IsNull(5), 'invalid arguments to IsNull');
expectThrows('IsNull of a native object that is no engine object', () => ComponentExtensions.IsNull(new GDebug()), 'invalid arguments to IsNull');
check('IsNull of a live engine object', ComponentExtensions.IsNull(new (require('native').engine.SceneObject)('live')) === false);

check('Int rounds half to even', Util.Int(2.5) === 2 && Util.Int(3.5) === 4 && Util.Int(-2.5) === -2);
check('Int of text, null and booleans', Util.Int('42') === 42 && Util.Int(null) === 0 && Util.Int(true) === 1);
expectThrows('Int of 4.2 as text', () => Util.Int('4.2'), 'native exception:');
check('Long is a big integer', Util.Long(5) === 5n);
check('Float is the widened float', Util.Float(0.12) === 0.11999999731779099, Util.Float(0.12));
const r = Util.Random(0.5, 3.7);
check('Random takes the integer form', Number.isInteger(r) && r >= 0 && r < 3, r);
check('Uid', Util.Uid('hero_12') === '12' && Util.Uid('abc_') === '');
expectThrows('Uid of null', () => Util.Uid(null), 'native exception:');
check('GetTime is a big integer', typeof Util.GetTime() === 'bigint');
check('DataPath ends in a slash', Util.DataPath.endsWith('/'));
check('network facts are booleans', typeof Util.NetAvailable === 'boolean' && typeof Util.IsWifi === 'boolean');
check('md5', Util.md5('') === 'd41d8cd98f00b204e9800998ecf8427e');
expectThrows('md5file of a missing file', () => Util.md5file('/no/such/file'), 'native exception:md5file() fail, error:');
check('GetMd5Hash of ASCII', EncryptUtil.GetMd5Hash('abc') === '900150983cd24fb0d6963f7d28e17f72');
check('Latin-1 round trip', StringUtils.I2UTF8(StringUtils.UTF82I('h\u00e9')) === 'h\u00e9');
check('application constants', AppConst.AppName === 'Quillmoor' && AppConst.AssetDir === 'StreamingAssets');
check('platform name', PlatformUtil.GetPlatformName() === 'Android' && PlatformUtil.IsReleaseAndroid());
check('constructible helpers', new Util() !== null && new PlatformUtil() !== null);

const { CollectionsHelper } = native;
const { Vector3, Color } = native.engine;
const map = CollectionsHelper.GetDictionary();
CollectionsHelper.AddPara(map, 'k', '1');
CollectionsHelper.AddPara(map, 'k', '2');
const list = CollectionsHelper.GetArrayVe3();
check('an empty list gives an empty array', CollectionsHelper.List2Array(list).length === 0);
CollectionsHelper.AddToList(list, new Vector3(1, 2, 3));
CollectionsHelper.AddToList(list, new Vector3(4, 5, 6));
const arr = CollectionsHelper.List2Array(list);
check('List2Array keeps the order', arr.length === 2 && arr[1].x === 4, arr.length);
expectThrows('AddPara on null', () => CollectionsHelper.AddPara(null, 'k', 'v'), 'native exception:');
check('colour text of opaque red', Util.ColorToHtmlString(new Color(1, 0, 0, 1)) === 'FF0000FF');
const def = new Color(0.1, 0.2, 0.3, 0.4);
check('an unreadable colour text gives the default', Util.HtmlStringToColor('nonsense', def).a === def.a);
check('GetRectTransformPreferredSize of null', Util.GetRectTransformPreferredSize(null).x === 0);
expectThrows('GetRectTransformPreferredSize with five arguments', () => Util.GetRectTransformPreferredSize(null, true, 0, 0, 0),
             'invalid arguments to GetRectTransformPreferredSize');
expectThrows('Child with three arguments', () => Util.Child(null, 'a', 'b'), 'invalid arguments to Child');
expectThrows('Child of null takes the scene-object form and fails', () => Util.Child(null, 'a'), 'native exception:');
