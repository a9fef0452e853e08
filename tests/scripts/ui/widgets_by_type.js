// Long-press and double-click buttons added by type from the script, then driven by touches.
const native = require('native');
const { SceneObject, UIRect, UIImage, UIButton, Vector3 } = native.engine;
const canvas = native.qmtest.ByType.Canvas();

function widget(name, x, type) {
  const o = new SceneObject(name);
  o.transform.SetParent(canvas.transform);
  o.transform.position = new Vector3(x, 100, 0);
  o.AddComponent(UIRect);
  o.AddComponent(UIImage);
  return o.AddComponent(type);
}

const long = widget('Long', 200, native.LongClickButton);
const double = widget('Double', 600, native.DoubleClickButton);
advance(20);

test('added by type: the components of their object', () => {
  check('long-press button', long instanceof native.LongClickButton);
  check('double-click button', double instanceof native.DoubleClickButton);
  check('found as buttons', long.gameObject.GetComponent(UIButton) === long && double.gameObject.GetComponent(UIButton) === double);
});

test('a hold past the delay raises down and up; a tap clicks', () => {
  const got = [];
  long.onClick.AddListener(() => got.push('click'));
  long.OnLongClickDown.AddListener(() => got.push('down'));
  long.OnLongClickUp.AddListener((v) => got.push('up:' + v));
  press(200, 100); advance(100);
  for (let i = 0; i < 8; i++) advance(100);
  release(); advance(20);
  check('hold', got.join() === 'down,up:0', got.join());
  got.length = 0;
  press(200, 100); advance(100);
  release(); advance(20);
  check('tap', got.join() === 'click', got.join());
});

test('two taps 300 ms apart raise one double click; taps 600 ms apart none', () => {
  const got = [];
  double.onClick.AddListener(() => got.push('click'));
  double.OnDoubleClick.AddListener(() => got.push('double'));
  const tap = (pauseMs) => { press(600, 100); advance(50); release(); advance(pauseMs); };
  tap(250); tap(400);
  check('pair: the double click at the second release, before its click', got.join() === 'click,double,click', got.join());
  got.length = 0;
  tap(550); tap(400);
  check('too slow', got.join() === 'click,click', got.join());
});
