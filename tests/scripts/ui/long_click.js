// A long-press button driven from a script: its events, its delay, and the swallowed click.
const native = require('native');
const { LongClickButton } = native;
const button = native.qmtest.UIScene.LongButton();
advance(20);

const got = [];
button.onClick.AddListener(() => got.push('click'));
button.OnLongClickDown.AddListener(() => got.push('down'));
button.OnLongClickUp.AddListener((v) => got.push('up:' + v));
button.OnLongClickExit.AddListener(() => got.push('exit'));

test('a hold past the delay: down once, up with 0, no click; the touch leave last', () => {
  check('default delay', Math.abs(button.Delay - 0.6) < 1e-6, button.Delay);
  press(500, 100); advance(100);
  for (let i = 0; i < 10; i++) advance(100);
  release(); advance(20);
  check('events', got.join() === 'down,up:0,exit', got.join());
});

test('a short tap clicks', () => {
  got.length = 0;
  press(500, 100); advance(100);
  release(); advance(20);
  check('events', got.join() === 'click,exit', got.join());
});

test('own event objects and none', () => {
  got.length = 0;
  const ev = new LongClickButton.LongClickEvent();
  ev.AddListener(() => got.push('mine'));
  button.OnLongClickDown = ev;
  check('kept', button.OnLongClickDown === ev);
  button.OnLongClickUp = null;
  button.Delay = 0.3;
  press(500, 100); advance(50);
  for (let i = 0; i < 5; i++) advance(100);
  release(); advance(20);
  check('events', got.join() === 'mine,exit', got.join());
  check('the event type', new LongClickButton.LongClickEventEx() instanceof native.engine.ListenerEventFloat);
});
