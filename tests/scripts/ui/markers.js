// The entrance tween, effect depth and marker components from scripts.
const native = require('native');

test('every marker is constructible and the text fields start empty', () => {
  for (const name of ['UICustomComboBox', 'UICustomMagneticScrollList', 'UICustomNode', 'UICustomNodeIgnore',
                      'UICustomNodeRoot', 'UICustomNumberImage', 'UICustomProgressBar', 'UICustomStandaloneNode',
                      'UILocalizationComponent', 'ImageFind'])
    check(name, new native[name]() !== null);
  const node = new native.UICustomStandaloneNode();
  check('className', node.className === '');
  node.className = 'ShopPanel';
  check('className written', node.className === 'ShopPanel');
  check('key', new native.UILocalizationComponent().key === '');
});

test('the entrance tween and the effect depth', () => {
  const h = new native.HybridUITween();
  check('defaults', h.tweenType === 0 && h.easeType === 1 && Math.abs(h.duration - 0.3) < 1e-6 && h.beginOffset === 200);
  h.tweenType = 3;
  check('no rectangle: nothing plays', h.Execute() === null && !h.IsPlaying);
  const d = new native.UIEffectDepth();
  check('null layer name', d.SortingLayerName === null && d.SortingOrder === 0);
  d.SortingOrder = 4;
  check('order kept', d.SortingOrder === 4);
});
