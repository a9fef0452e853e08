// A four-item carousel: laid out on the ring, turned by a drag and by itself, clicked.
const native = require('native');
const { CircleList, engine } = native;
const { ScrollScene } = native.qmtest;
const carousel = ScrollScene.Carousel();
advance(20);
const angle = () => carousel.AddToRotateAngle(0);

const items = ['a', 'b', 'c', 'd'].map((n) => ScrollScene.NewItem(n));
test('items on the ring', () => {
  carousel.BatchAddItem(items);
  const front = items[2];
  check('front at the bottom', Math.abs(front.anchoredPosition.y + 150) < 0.01, front.anchoredPosition.y);
  check('front full size', Math.abs(front.transform.localScale.x - 1) < 1e-6);
  check('back small', Math.abs(items[0].transform.localScale.x - 0.2) < 1e-6);
  const last = carousel.transform.GetChild(carousel.transform.childCount - 1);
  check('front drawn last', last === front.transform, last.gameObject.name);
  expectThrows('a missing item', () => carousel.AddItem(null), 'native exception:');
  expectThrows('a bad slot', () => carousel.InsertItem(9, ScrollScene.NewItem('x')), 'native exception:');
});

test('a drag across the top turns the ring clockwise', () => {
  const before = angle();
  press(500, 450); advance(20);
  for (let i = 0; i < 3; i++) { move(500 + 15 * (i + 1), 450); advance(20); }
  release(); advance(20);
  check('turned', angle() > before + 0.04, before + ' -> ' + angle());
});

test('clicks and automatic rotation', () => {
  let clicks = 0;
  carousel.OnClick.AddListener(() => clicks++);
  press(500, 450); advance(20); release(); advance(20);
  check('a press and release clicks once', clicks === 1, clicks);
  carousel.IsAutoMove = true;
  const before = angle();
  advance(500);
  check('turns anticlockwise by itself', Math.abs(before - 0.05 - angle()) < 1e-4, before + ' -> ' + angle());
  press(500, 450); advance(20);
  const held = angle();
  advance(500);
  check('holding stops it', angle() === held);
  release(); advance(20);
  check('that hold was a click too', clicks === 2, clicks);
  carousel.IsAutoMove = false;
  carousel.OnClick = null;
  press(500, 450); advance(20); release(); advance(20);
  check('no list, no click', clicks === 2 && carousel.OnClick === null);
});

test('removing', () => {
  carousel.RemoveItem();
  advance(20);
  check('slot 0 went', carousel.transform.childCount === 3, carousel.transform.childCount);
  expectThrows('a text index', () => carousel.RemoveItem('x'), 'invalid arguments to RemoveItem');
  expectThrows('outside the slots', () => carousel.RemoveItem(5), 'native exception:');
  carousel.RemoveAll();
  carousel.RemoveItem(5);
  check('new ones work', new CircleList() !== null && Math.abs(carousel.RadiusX - 400) < 1e-6);
});
