// Buttons and toggles driven by pointer input, their listener events, pointer records.
const { engine } = require('native');
const { UIScene } = require('native').qmtest;
const { ListenerEvent, UIPointerEvent, Vector2 } = engine;

const button = UIScene.Button();
const toggle = UIScene.Toggle();
advance(20);  // the canvas draws once: its graphics can be hit

const tap = (x, y, offX, offY) => {
  press(x, y); advance(20);
  if (offX !== undefined) { move(offX, offY); advance(20); }
  release(); advance(20);
};

test('a tap clicks; a listener is removed by the same function', () => {
  let clicks = 0;
  const onClick = () => { clicks++; };
  button.onClick.AddListener(onClick);
  press(100, 100); advance(20);
  check('pressed while down', button.IsPressed());
  release(); advance(20);
  check('one click', clicks === 1, clicks);
  check('no longer pressed', !button.IsPressed());
  tap(100, 100, 400, 400);
  check('released off the button: no click', clicks === 1, clicks);
  button.onClick.RemoveListener(() => { clicks += 100; });
  check('another function removes nothing', button.onClick.GetListenerCount() === 1);
  button.onClick.RemoveListener(onClick);
  tap(100, 100);
  check('removed', clicks === 1, clicks);
});

test('an event property may hold none, or a new event', () => {
  button.onClick = null;
  check('none', button.onClick === null);
  tap(100, 100);
  const ev = new ListenerEvent();
  let raised = 0;
  ev.AddListener(() => { raised++; });
  button.onClick = ev;
  check('the same object comes back', button.onClick === ev);
  tap(100, 100);
  check('raised through the new event', raised === 1, raised);
  ev.RemoveAllListeners();
  check('all removed', ev.GetListenerCount() === 0);
});

test('a toggle switches on a click and reports the value', () => {
  const values = [];
  toggle.onValueChanged.AddListener((v) => values.push(v));
  check('on at first', toggle.isOn === true);
  tap(300, 100);
  check('switched off', toggle.isOn === false);
  toggle.interactable = false;
  tap(300, 100);
  check('not interactable: unchanged', toggle.isOn === false);
  toggle.interactable = true;
  tap(300, 100);
  check('values raised', values.join() === 'false,true', values.join());
});

test('hooks called by a script with a pointer event of its own', () => {
  const e = new UIPointerEvent();
  e.position = new Vector2(5, 6);
  check('fields', e.position.x === 5 && e.button === 0 && e.pressedObject === null);
  let clicks = 0;
  button.onClick = new ListenerEvent();
  button.onClick.AddListener(() => { clicks++; });
  button.OnPointerClicked(e);
  check('the click hook clicks', clicks === 1);
  e.button = 1;
  button.OnPointerClicked(e);
  check('not the primary button', clicks === 1);
  e.button = 0;
  button.OnPointerPressed(e);
  check('the press hook presses', button.IsPressed());
  button.OnPointerReleased(e);
  check('the release hook releases', !button.IsPressed());
});

test('typed listener events', () => {
  const got = [];
  const f = new engine.ListenerEventFloat(); f.AddListener((v) => got.push(v)); f.Invoke(1.5);
  const i = new engine.ListenerEventInt(); i.AddListener((v) => got.push(v)); i.Invoke(7);
  const t = new engine.ListenerEventText(); t.AddListener((v) => got.push(v)); t.Invoke('x');
  const v = new engine.ListenerEventVector2(); v.AddListener((p) => got.push(p.y)); v.Invoke(new Vector2(1, 2));
  check('arguments', got.join() === '1.5,7,x,2', got.join());
});
