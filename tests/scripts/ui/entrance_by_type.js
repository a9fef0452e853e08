// The entrance tween added by type to a UI element, its handle killed or completed, and the
// marker components found by type.
const native = require('native');
const { SceneObject, UIRect, CanvasGroup } = native.engine;
const { HybridUITween, UICustomStandaloneNode, UILocalizationComponent } = native;
const canvas = native.qmtest.ByType.Canvas();

const panel = new SceneObject('Panel');
panel.transform.SetParent(canvas.transform);
const rect = panel.AddComponent(UIRect);
const entrance = panel.AddComponent(HybridUITween);
advance(20);

test('added by type, nothing plays until a type is set', () => {
  check('the component', entrance instanceof HybridUITween && panel.GetComponent(HybridUITween) === entrance);
  check('idle', !entrance.IsPlaying && rect.anchoredPosition.x === 0);
});

test('a slide with a delay lands on the layout and stops playing after it', () => {
  entrance.tweenType = 3;  // LEFT_TO_RIGHT
  entrance.delay = 0.5;
  const tw = entrance.Execute();
  check('a handle', tw !== null && tw.IsPlaying());
  check('starts beyond the left edge', rect.anchoredPosition.x < -200, rect.anchoredPosition.x);
  for (let i = 0; i < 10; i++) advance(50);
  check('still on its way at 0.5 s', entrance.IsPlaying && rect.anchoredPosition.x < 0);
  for (let i = 0; i < 10; i++) advance(50);
  check('on the layout at 1 s', Math.abs(rect.anchoredPosition.x) < 1e-3, rect.anchoredPosition.x);
  check('not playing 1 s after Execute', !entrance.IsPlaying && !tw.IsPlaying());
});

test('completing the handle puts the element at the end at once', () => {
  entrance.tweenType = 1;  // ALPHA
  entrance.delay = 0;
  const tw = entrance.Execute();
  const group = panel.GetComponent(CanvasGroup);
  check('a canvas group was added', group !== null && group.alpha === 0);
  tw.Complete();
  check('opaque', group.alpha === 1 && tw.IsComplete());
  check('still playing until its scheduled end', entrance.IsPlaying);
  for (let i = 0; i < 11; i++) advance(50);
  check('stopped', !entrance.IsPlaying);
});

test('killing the handle leaves the element where it was', () => {
  entrance.tweenType = 4;  // RIGHT_TO_LEFT
  const tw = entrance.Execute();
  advance(100);
  const x = rect.anchoredPosition.x;
  tw.Kill();
  advance(100);
  check('killed', !tw.IsPlaying() && tw.IsComplete());
  check('left mid-way', rect.anchoredPosition.x === x && x > 0, x);
  check('a new Execute slides in again', entrance.Execute() !== null && rect.anchoredPosition.x > x);
  for (let i = 0; i < 12; i++) advance(50);
  check('ending where the killed one left it', Math.abs(rect.anchoredPosition.x - x) < 1e-3 && !entrance.IsPlaying, rect.anchoredPosition.x);
});

test('markers found by type', () => {
  const child = new SceneObject('Shop');
  child.transform.SetParent(panel.transform);
  child.AddComponent(UICustomStandaloneNode).className = 'ShopPanel';
  child.AddComponent(UILocalizationComponent).key = 'shop.title';
  check('className', panel.GetComponentInChildren(UICustomStandaloneNode).className === 'ShopPanel');
  check('key', canvas.GetComponentsInChildren(UILocalizationComponent)[0].key === 'shop.title');
  check('none on the panel itself', panel.GetComponent(UILocalizationComponent) === null);
});
