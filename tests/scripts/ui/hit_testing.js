// Quadrangle buttons, the invisible hit-test graphic and the one-hit raycaster, added by type
// and driven by pointer input.
const native = require('native');
const { UnregularButtonWithCollider, ImageContent, UIImageCollider, UICustomGraphicRaycaster } = native;
const { SceneObject, UIRect, UIImage, UIButton, Canvas, UIPointerEvent, UIRaycastHitList, ListenerEvent, Vector2, Vector3 } =
  native.engine;
const { UIScene } = native.qmtest;

const canvas = UIScene.Canvas();
const place = (name, x, y, parent) => {
  const o = new SceneObject(name);
  o.transform.SetParent((parent || canvas).transform);
  o.transform.position = new Vector3(x, y, 0);
  o.AddComponent(UIRect);
  o.AddComponent(UIImage);
  return o;
};
const tap = (x, y) => { press(x, y); advance(20); release(); advance(20); };
const eventAt = (x, y) => { const e = new UIPointerEvent(); e.position = new Vector2(x, y); return e; };

// A diamond button at (700, 500): corners 40 from its pivot on the axes.
const holder = new SceneObject('holder');
holder.transform.SetParent(canvas.transform);
const quadObject = place('quad', 700, 500, holder);
quadObject.AddComponent(UIButton);
UIScene.SetPolygon(quadObject, [new Vector2(0, 40), new Vector2(40, 0), new Vector2(0, -40), new Vector2(-40, 0)]);
const quad = quadObject.AddComponent(UnregularButtonWithCollider);
const got = [];
quad.OnClick.AddListener(() => got.push('quad'));
advance(20);

test('a tap inside the diamond clicks; its corner of the rectangle does not', () => {
  tap(710, 510);
  tap(735, 535);
  tap(700, 520);  // on the vertical pivot line
  check('clicks', got.join() === 'quad,quad', got.join());
  check('inside', quad.IsInQuadrangle(eventAt(690, 495)) === true);
  check('outside', quad.IsInQuadrangle(eventAt(735, 465)) === false);
});

test('own click events and none', () => {
  got.length = 0;
  const ev = new UnregularButtonWithCollider.ButtonClickerEvent();
  check('a listener event', ev instanceof ListenerEvent);
  ev.AddListener(() => got.push('mine'));
  quad.OnClick = ev;
  quad.OnPointerClicked(eventAt(705, 505));
  quad.OnClick = null;
  quad.OnPointerClicked(eventAt(705, 505));
  check('events', got.join() === 'mine', got.join());
  quad.OnClick = new UnregularButtonWithCollider.ButtonClickerEvent();
  quad.OnClick.AddListener(() => got.push('quad'));
});

test('a cover hands its clicks to the button whose quadrangle holds them', () => {
  got.length = 0;
  const cover = place('cover', 700, 500, holder);
  const content = cover.AddComponent(ImageContent);
  advance(20);
  const list = content.buttonList;
  check('the buttons under its parent', Array.isArray(list) && list.length === 1 && list[0].gameObject === quadObject);
  tap(705, 505);
  tap(735, 535);
  check('forwarded once', got.join() === 'quad', got.join());
  content.buttonList = null;
  tap(705, 505);
  check('no list, no click', got.join() === 'quad', got.join());
  cover.SetActive(false);
});

test('an invisible collider takes the taps over its rectangle', () => {
  const button = UIScene.Button();  // at (100, 100)
  let clicks = 0;
  button.onClick.AddListener(() => clicks++);
  const shieldObject = new SceneObject('shield');
  shieldObject.transform.SetParent(canvas.transform);
  shieldObject.transform.position = new Vector3(150, 100, 0);
  shieldObject.AddComponent(UIRect);
  const shield = shieldObject.AddComponent(UIImageCollider);
  advance(20);
  check('clear white', shield.color.a === 0 && shield.color.r === 1, JSON.stringify(shield.color));
  check('always a hit', shield.OnHitTest(new Vector2(0, 0), null) === true);
  tap(110, 100);
  check('covered', clicks === 0, clicks);
  tap(90, 100);
  check('beside it', clicks === 1, clicks);
  shield.raycastTarget = false;
  tap(110, 100);
  check('not a target any more', clicks === 2, clicks);
});

test('the one-hit raycaster reports the deepest graphic and checks its arguments', () => {
  const panel = new SceneObject('panel');
  panel.AddComponent(Canvas);
  const raycaster = panel.AddComponent(UICustomGraphicRaycaster);
  const back = place('back', 900, 900, panel);
  const front = place('front', 920, 900, panel);
  advance(20);
  const hits = new UIRaycastHitList();
  raycaster.OnUIRaycast(eventAt(910, 900), hits);
  check('one hit', hits.Count === 1, hits.Count);
  const hit = hits.get_Item(0);
  check('the front one', hit.gameObject === front, hit.gameObject && hit.gameObject.name);
  check('its depth', hit.depth === 1, hit.depth);
  check('overlay: distance 0', hit.distance === 0);
  check('no camera', raycaster.PointerCamera === null && raycaster.TargetCamera === null);
  check('a component of the panel', raycaster.gameObject === panel && panel.GetComponent(UICustomGraphicRaycaster) === raycaster);
  raycaster.OnUIRaycast(eventAt(860, 900), hits);
  check('appended after', hits.Count === 2 && hits.get_Item(1).gameObject === back && hits.get_Item(1).index === 1);
  expectThrows('no arguments', () => raycaster.OnUIRaycast(), 'invalid arguments to OnUIRaycast');
  expectThrows('wrong kinds', () => raycaster.OnUIRaycast(1, 2), 'invalid arguments to OnUIRaycast');
  expectThrows('swapped', () => raycaster.OnUIRaycast(hits, eventAt(0, 0)), 'invalid arguments to OnUIRaycast');
  expectThrows('a missing list', () => raycaster.OnUIRaycast(eventAt(0, 0), null), 'native exception:');
});
