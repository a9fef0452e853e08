// A pager and a carousel that the script builds itself from components added by type.
const native = require('native');
const { SceneObject, UIRect, UIImage, Vector2, Vector3 } = native.engine;
const { RangeScrollRect, CircleList } = native;
const canvas = native.qmtest.ScrollScene.Canvas();

function box(name, parent, x, y, w, h) {
  const o = new SceneObject(name);
  o.transform.SetParent(parent.transform);
  o.transform.position = new Vector3(x, y, 0);
  o.AddComponent(UIRect).sizeDelta = new Vector2(w, h);
  return o;
}

const view = box('ScriptPager', canvas, 540, 1100, 200, 100);
view.AddComponent(UIImage);
const content = box('ScriptContent', view, 540, 1100, 0, 100);
const page = box('ScriptPage', view, 540, 1100, 200, 100);
const pager = view.AddComponent(RangeScrollRect);
pager.content = content.GetComponent(UIRect);
pager.template = page.GetComponent(UIRect);
pager.vertical = false;
const pages = [];
pager.OnRangeChangedEvent.AddListener((i) => pages.push(i));
pager.Init(1, 3);
advance(20);

test('the script-built pager flips and snaps', () => {
  check('found by type', view.GetComponent(RangeScrollRect) === pager);
  check('three pages', content.transform.childCount === 3, content.transform.childCount);
  let x = 620;
  press(x, 1100); advance(20);
  for (let i = 0; i < 10; i++) { x -= 30; move(x, 1100); advance(20); }
  release(); advance(20);
  for (let i = 0; i < 200; i++) advance(20);
  check('pages heard', pages.join() === '0,1,2', pages.join());
  check('on the last page', Math.abs(pager.content.anchoredPosition.x + 200) < 1, pager.content.anchoredPosition.x);
  pager.MoveToIndex(1);
  for (let i = 0; i < 200; i++) advance(20);
  check('moved back one page', pages.join() === '0,1,2,1' && Math.abs(pager.content.anchoredPosition.x) < 1,
        pages.join() + ' at ' + pager.content.anchoredPosition.x);
});

test('a carousel added by type lays out its items', () => {
  const ring = box('ScriptRing', canvas, 540, 300, 800, 400);
  const carousel = ring.AddComponent(CircleList);
  const items = [0, 1, 2, 3].map((i) => box('ring' + i, canvas, 0, 0, 50, 50).GetComponent(UIRect));
  items.forEach((it) => carousel.AddItem(it));
  check('slot 1 on the right', Math.abs(items[1].anchoredPosition.x - 388.9) < 0.1, items[1].anchoredPosition.x);
  check('under the carousel', items[0].transform.parent === ring.transform);
});
