// A plain text label and a rich-text label with a colour, a link and an image, made by the
// script; a click on the link delivers its parameter.
const native = require('native');
const { SceneObject, UIRect, UITextLabel, Vector2, Vector3, Color } = native.engine;
const { RichLabel } = native;
const scene = native.qmtest.TextScene;
const canvas = scene.Canvas();

function labelObject(name, x, y, w, h) {
  const o = new SceneObject(name);
  o.transform.SetParent(canvas.transform, false);
  o.transform.position = new Vector3(x, y, 0);
  const rect = o.AddComponent(UIRect);
  rect.pivot = new Vector2(0, 1);
  rect.sizeDelta = new Vector2(w, h);
  const label = o.AddComponent(UITextLabel);
  label.font = scene.FixedFont();
  label.fontSize = 20;
  return o;
}

const plainObject = labelObject('Plain', 100, 600, 400, 60);
const plain = plainObject.GetComponent(UITextLabel);
plain.text = 'Hello, labels';
plain.color = new Color(1, 1, 0, 1);

const richObject = labelObject('Rich', 100, 400, 400, 100);
const rich = richObject.AddComponent(RichLabel);
const clicks = [];
rich.OnHrefClick.AddListener((p) => clicks.push(p));
advance(20);

test('a plain label measures its text', () => {
  check('text', plain.text === 'Hello, labels', plain.text);
  check('preferred width', plain.preferredWidth === 130, plain.preferredWidth);
  check('preferred height', plain.preferredHeight === 20, plain.preferredHeight);
});

test('a rich label: colour, link, image', () => {
  rich.text = 'a<color=#FF0000>red</color> <href param=go>link</href><quad name=Icons/coin size=20 width=20 height=20 />';
  // From the first prefix vertex at 0 to the placeholder's right edge at 2 + 90 + 20, plus 2.
  check('text width', rich.TextWidth === 114, rich.TextWidth);
  check('text height', rich.TextHeight === 22, rich.TextHeight);
  const holder = rich.ImageHolder;
  check('the image holder is the label', holder.gameObject === richObject);
  check('one image child', richObject.transform.childCount === 1, richObject.transform.childCount);
  const image = richObject.transform.GetChild(0).gameObject;
  check('named after its sprite path', image.name === 'Icons/coin', image.name);
  check('sized by the tag', image.GetComponent(UIRect).sizeDelta.x === 20);
  check('placed over the placeholder', image.GetComponent(UIRect).anchoredPosition.x === 102, image.GetComponent(UIRect).anchoredPosition.x);
});

test('a click on the link gives its parameter, one beside it gives ""', () => {
  press(100 + 70, 400 - 8); advance(20);
  release(); advance(20);
  press(100 + 15, 400 - 8); advance(20);
  release(); advance(20);
  check('clicks', clicks.join('|') === 'go|', clicks.join('|'));
});

test('measures, parameters and the rest of the surface', () => {
  check('width', rich.GetPreferredWidth('abcd') === 40, rich.GetPreferredWidth('abcd'));
  check('height at 312 by default', rich.GetPreferredHeight('a '.repeat(40)) === rich.GetPreferredHeight('a '.repeat(40), 312));
  check('height wraps', rich.GetPreferredHeight('a '.repeat(40), 100) === 160, rich.GetPreferredHeight('a '.repeat(40), 100));
  expectThrows('three arguments', () => rich.GetPreferredHeight('a', 1, 2), 'invalid arguments to GetPreferredHeight');
  check('first parameter', rich.GetParamStr('<href param= >a</href><href param=x>b</href>') === 'x');
  check('no-break space', RichLabel.NoBreakingSpace === '\u00a0');
  check('stages', rich.ParseColor('<color=red>r</color>') === '<size=4>\u2588</size>r');
  check('event type', new RichLabel.HrefClickEvent() instanceof native.engine.ListenerEventText);
  const before = rich.text;
  expectThrows('a bad image number', () => { rich.text = '<quad name=x size= width=1 height=1 />'; }, 'native exception:');
  check('the text kept', rich.text === before);
  rich.text = null;
  check('null is empty', rich.text === '');
});

test('shown for the drawing: the built-in font, Latin and CJK', () => {
  rich.text = 'a<color=#FF0000>red</color> <href param=go>link</href><quad name=Icons/coin size=20 width=20 height=20 />';
  const shown = labelObject('BuiltinFont', 100, 250, 500, 120);
  const label = shown.GetComponent(UITextLabel);
  label.font = null;
  label.fontSize = 28;
  const r = shown.AddComponent(RichLabel);
  r.text = 'Quillmoor <color=#40FF40>文字の表示</color> and <href param=x>a link</href>';
  advance(20);
  check('measured', r.TextWidth > 200, r.TextWidth);
});

test('bent and graded labels; the modifiers on a buffer of the script', () => {
  const bent = labelObject('Bent', 360, 200, 300, 60);
  const bentLabel = bent.GetComponent(UITextLabel);
  bentLabel.font = null;
  bentLabel.fontSize = 26;
  const circle = bent.AddComponent(native.UICircleText);
  check('circle defaults', circle.radius === 100 && circle.spaceCoff === 1);
  bentLabel.text = 'Around the arc';
  const graded = labelObject('Graded', 100, 120, 400, 60);
  const gradedLabel = graded.GetComponent(UITextLabel);
  gradedLabel.font = null;
  gradedLabel.fontSize = 40;
  const gradient = graded.AddComponent(native.UICustomTextGradient);
  gradient.topColor = new Color(1, 0.9, 0.2, 1);
  gradient.bottomColor = new Color(0.8, 0.1, 0.1, 1);
  check('gradient centre', gradient.center === 0.5);
  gradedLabel.text = 'Gradient';
  advance(20);

  const vb = new native.engine.UIVertexBuffer();
  const c = 100 * Math.PI / 2;
  for (const [dx, dy] of [[-1, 1], [1, 1], [1, -1], [-1, -1]]) vb.AddVert(new Vector3(c + dx, 10 + dy, 0), new Color(1, 1, 1, 1), new native.engine.Vector4(0, 0, 0, 0));
  circle.OnMeshRebuild(vb);
  const p0 = vb.GetPosition(0), p2 = vb.GetPosition(2);
  check('centre on the flank', Math.abs((p0.x + p2.x) / 2 - 100) < 1e-3 && Math.abs((p0.y + p2.y) / 2 + 90) < 1e-3, (p0.x + p2.x) / 2);
  gradient.OnMeshRebuild(vb);
  check('top vertex takes the top colour', Math.abs(vb.GetColor(0).g - 0.9) < 0.01 || Math.abs(vb.GetColor(1).g - 0.9) < 0.01);
  expectThrows('no buffer', () => circle.OnMeshRebuild(null), 'native exception:');
});

test('ellipsis, marquee and underline from a script', () => {
  const small = labelObject('Small', 100, 60, 120, 20).GetComponent(UITextLabel);
  native.TextExtension.SetTextWithEllipsis(small, 'abcdefghijklmnopqrst');
  check('cut with dots', small.text === 'abcdefghi...', small.text);
  let made = null;
  try { new native.TextExtension(); } catch (e) { made = e; }
  check('the static class constructs without an error', made === null, String(made));

  const window = labelObject('Window', 100, 40, 300, 20);
  const text = labelObject('Marquee', 0, 0, 10, 20);
  text.transform.SetParent(window.transform, false);
  text.GetComponent(UITextLabel).text = 'x'.repeat(50);
  const roll = window.AddComponent(native.RollText);
  roll.mask = window.GetComponent(UIRect);
  roll.textTSF = text.GetComponent(UIRect);
  roll.InitData();
  roll.PlayTween();
  check('sized to the text', roll.textTSF.sizeDelta.x === 500, roll.textTSF.sizeDelta.x);
  for (let i = 0; i < 30; i++) advance(100);
  check('scrolling left', roll.textTSF.anchoredPosition.x < 0, roll.textTSF.anchoredPosition.x);
  roll.StopPlayTween();
  check('back at the start', roll.textTSF.anchoredPosition.x === 0);

  const underlined = labelObject('Underlined', 100, 20, 300, 20);
  underlined.GetComponent(UITextLabel).text = '0123456789';
  const row = labelObject('Row', 100, 0, 300, 20);
  const u = underlined.AddComponent(native.UnderLine);
  check('type travels as its number', u.type === 0 && u.staticText === true);
  u.UderLine = row;
  u.SetUnderLine();
  check('ten underscores', row.GetComponent(UITextLabel).text === '__________', row.GetComponent(UITextLabel).text);
});
