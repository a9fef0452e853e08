// A vertical list with arbitration inside a horizontal outer view, and a list item that passes
// its drags to the list.
const native = require('native');
const { ScrollScene } = native.qmtest;
const outer = ScrollScene.OuterView();
const list = ScrollScene.ListView();
const setting = ScrollScene.ListSetting();
const item = ScrollScene.ListItem();
advance(20);

const drag = (px, py, dx, dy, frames) => {
  press(px, py); advance(20);
  for (let i = 0; i < frames; i++) { px += dx; py += dy; move(px, py); advance(20); }
  release(); advance(20);
};
// The list moves with the outer view's content: press where it is now.
const outerX = () => outer.content.anchoredPosition.x;
const listY = () => list.content.anchoredPosition.y;

test('an item with a dispatcher drags the list', () => {
  check('found its list', item.targetGo === null);
  const before = listY();
  drag(700, 800, 0, -15, 4);
  check('the list moved down with the item', listY() < before, before + ' -> ' + listY());
});

test('a vertical drag stays in the list', () => {
  const { UIScrollRectSetting, UICustomScrollList } = native;
  check('the subclasses are settings', new UICustomScrollList() instanceof UIScrollRectSetting);
  setting.ParentSR = outer;
  setting.shouldSendEvent = true;
  check('fields', setting.ParentSR === outer && setting.shouldSendEvent === true);
  const before = listY(), outerBefore = outerX();
  drag(list.transform.position.x, 650, 0, -15, 4);
  check('the list moved', listY() !== before);
  check('the outer view did not', outerX() === outerBefore);
  check('the list is on', list.enabled === true);
});

test('horizontal drags go to the outer view', () => {
  const before = outerX();
  drag(list.transform.position.x, 650, 15, 0, 4);
  check('the list is switched off', list.enabled === false);
  drag(list.transform.position.x, 650, 15, 0, 4);
  check('the outer view moved', outerX() > before, before + ' -> ' + outerX());
  check('the list stays off', list.enabled === false);
  drag(list.transform.position.x, 650, 0, 15, 4);
  check('a vertical drag gives it back', list.enabled === true);
});
