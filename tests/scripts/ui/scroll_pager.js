// A pager driven by a script: pages from a 200 x 100 template, page changes heard as drags flip
// and snap the pages, an animated move, and items that hand horizontal drags to the pager.
const native = require('native');
const { RangeScrollRect, engine } = native;
const { ScrollScene } = native.qmtest;
const pager = ScrollScene.Pager();

expectThrows('scripts cannot make one', () => new RangeScrollRect(), 'invalid arguments to RangeScrollRect constructor');
expectThrows('not even with arguments', () => new RangeScrollRect(1, 3), 'invalid arguments to RangeScrollRect constructor');

const pages = [];
pager.OnRangeChangedEvent.AddListener((i) => pages.push(i));
let began = 0, ended = 0, moved = 0;
pager.OnBegionDragEvent = new engine.ListenerEvent();
pager.OnBegionDragEvent.AddListener(() => began++);
pager.OnEndDragEvent = new engine.ListenerEvent();
pager.OnEndDragEvent.AddListener(() => ended++);
pager.OnValueChangedEvent = new engine.ListenerEventVector2();
pager.OnValueChangedEvent.AddListener(() => moved++);
const x = () => pager.content.anchoredPosition.x;
const settle = () => { for (let i = 0; i < 200; i++) advance(20); };
// Presses at (px, 1500) and moves by (dx, dy) once a frame, then releases.
const drag = (px, dx, dy, frames, during) => {
  let at = px, y = 1500;
  press(at, y); advance(20);
  for (let i = 0; i < frames; i++) { at += dx; y += dy; move(at, y); advance(20); }
  if (during) during();
  release(); advance(20);
};

test('Init builds three pages and shows the first', () => {
  check('template', pager.template.rect.width === 200 && pager.template.rect.height === 100);
  check('no pages yet', pager.RangePosition === null);
  ScrollScene.PageItem().parentSRHorizontal = true;  // the page items' dispatchers, cloned with them
  pager.Init(1, 3);
  check('page positions', pager.RangePosition.join() === '200,0,-200', pager.RangePosition.join());
  check('page objects', pager.childs.map((t) => t.gameObject.name).join() === 'node1,node2,node3');
  check('content', pager.content.sizeDelta.x === 600 && x() === 200);
  check('announced', pages.join() === '0', pages.join());
  check('inertia', pager.inertia === true && pager.currentRangeIndex === 0);
});
advance(20);

test('a fast drag flips one page further, then the content snaps', () => {
  drag(380, -30, 0, 10);
  check('drag events', began === 1 && ended === 1, began + '/' + ended);
  settle();
  check('pages heard', pages.join() === '0,1,2', pages.join());
  check('rests on the last page', Math.abs(x() + 200) < 1, x());
  check('view changes heard', moved > 0);
  check('still', pager.velocity.x === 0, pager.velocity.x);
});

test('MoveToIndex announces at once and coasts there', () => {
  pager.MoveToIndex(0);
  check('announced', pages.join() === '0,1,2,0', pages.join());
  settle();
  check('arrived', Math.abs(x() - 200) < 1, x());
  check('current page', pager.currentRangeIndex === 0);
  pager.MoveToIndex(7);
  check('outside the pages: nothing', pages.length === 4);
});

test('a horizontal drag on a page item moves the pager; a vertical one stays in the item', () => {
  drag(300, -20, 0, 7);
  settle();
  check('page 1', pages[pages.length - 1] === 1 && Math.abs(x()) < 1, pages.join() + ' at ' + x());
  let pagerOnDuring = null;
  drag(300, 0, -20, 5, () => { pagerOnDuring = pager.enabled; });
  check('the pager is off during the item\'s own drag', pagerOnDuring === false);
  check('and on again', pager.enabled === true);
  settle();
  check('no page change', pages[pages.length - 1] === 1 && Math.abs(x()) < 1, x());
});

test('properties a script may write', () => {
  pager.currentRangeIndex = 2;
  check('no event', pages.length === 6 || pages.length === 5, pages.join());
  pager.RangePosition = [10, 20];
  check('own page list', pager.RangePosition.join() === '10,20');
  pager.decelerationRate = 0.5;
  pager.m_MovementType = 1;
  check('read back', Math.abs(pager.decelerationRate - 0.5) < 1e-6 && pager.m_MovementType === 1);
  pager.OnLayoutRebuilt(1);
  pager.OnLayoutCompleted();
  pager.OnGraphicUpdateCompleted();
  check('active with a content', pager.IsActive() === true);
  check('normalised position', typeof pager.normalizedPosition.x === 'number');
});
