// A link-image label made by the script, with a link and an animated face from the packed
// "faces" bundle (a four-sprite atlas, 0.1 s a frame): the face sits on its placeholder and
// animates, only the link is a pointer target, and a click on it delivers its parameter.
const native = require('native');
const { SceneObject, UIRect, Vector2, Vector3, Color } = native.engine;
const { LinkImageText } = native;
const { FaceAnimateSprite } = native.Rare;
const scene = native.qmtest.TextScene;
const canvas = scene.Canvas();

// The pivot in the middle: the images' anchors (the label's centre) are then its pivot, the
// origin of the vertex positions.
const o = new SceneObject('LinkImage');
o.transform.SetParent(canvas.transform, false);
o.transform.position = new Vector3(300, 400, 0);
const rect = o.AddComponent(UIRect);
rect.pivot = new Vector2(0.5, 0.5);
rect.sizeDelta = new Vector2(400, 100);
const label = o.AddComponent(LinkImageText);
label.font = scene.FixedFont();
label.fontSize = 20;
const clicks = [];
label.OnHrefClick.AddListener((p) => clicks.push(p));

const tag = '<quad name=Faces/smile.spriteatlas size=20 width=24 height=24 ofx=2 ofy=-1 type=face />';
label.text = 'Tap <href param=shop>here</href> ' + tag;
advance(20);

const prefix = '<size=4>\u2588</size>';
const output = label.text;
const at = output.indexOf('<quad');
const face = o.transform.childCount === 1 ? o.transform.GetChild(0).gameObject.GetComponent(FaceAnimateSprite) : null;
// Stream vertices of character k: 6k to 6k+5; 6k+4 is its quad's lower-left corner.
const mesh = meshOf(label);
function box(first, last) {
  let xMin = Infinity, xMax = -Infinity, yMin = Infinity, yMax = -Infinity;
  for (let i = 6 * first; i < 6 * last; i++) {
    xMin = Math.min(xMin, mesh[i].x), xMax = Math.max(xMax, mesh[i].x);
    yMin = Math.min(yMin, mesh[i].y), yMax = Math.max(yMax, mesh[i].y);
  }
  return { x: (xMin + xMax) / 2, y: (yMin + yMax) / 2 };
}
// A local point of the label on the screen (an overlay canvas: world units are pixels).
const screen = (p) => new Vector2(300 + p.x, 400 + p.y);

test('the output text keeps the image tag and drops the link tags', () => {
  check('prefix and text', output === prefix + 'Tap here ' + tag, output);
  check('the tag at 25', at === 25, at);
});

test('the face is placed on its placeholder and plays', () => {
  check('one face made', face !== null);
  check('its face and offsets', face.faceName === 'Faces/smile.spriteatlas' && face.offsetX === 2 && face.offsetY === -1);
  check('playing', face.isPlaying);
  check('the tag\'s size', face.GetComponent(UIRect).sizeDelta.x === 24 && face.GetComponent(UIRect).sizeDelta.y === 24);
  const corner = mesh[6 * at + 4];
  const p = face.transform.position;
  // Its lower-left corner on the placeholder's, 2 lower, moved by (2, -1).
  check('lower-left x', Math.abs(p.x - 12 - (300 + corner.x + 2)) < 1e-3, p.x - 12 + ' vs ' + (300 + corner.x + 2));
  check('lower-left y', Math.abs(p.y - 12 - (400 + corner.y - 2 - 1)) < 1e-3, p.y - 12 + ' vs ' + (400 + corner.y - 3));
  check('the placeholder hidden', mesh.length > 6 * at + 5);
});

test('stepped frames animate the face', () => {
  const seen = [face.uvRect.x];
  for (let i = 0; i < 40; i++) {
    advance(20);
    const x = face.uvRect.x;
    if (x !== seen[seen.length - 1]) seen.push(x);
  }
  check('frames 0 to 3 and on', seen.slice(0, 4).join(',') === '0,0.25,0.5,0.75', seen.join(','));
  check('same face on a repeated set keeps running', (() => {
    const frame = face.uvRect.x;
    label.text = 'Tap <href param=shop>here</href> ' + tag.replace('ofx=2', 'ofx=3');
    return face.uvRect.x === frame && face.offsetX === 3 && face.isPlaying;
  })());
  advance(20);
});

test('only the link is a pointer target; a click on it gives its parameter', () => {
  const link = box(20, 24), plain = box(16, 19), image = box(at, at + 1);
  check('over the link', label.OnHitTest(screen(link), null) === true);
  check('over plain text', label.OnHitTest(screen(plain), null) === false);
  check('over the face', label.OnHitTest(screen(image), null) === false);
  const s = screen(plain);
  press(s.x, s.y); advance(20); release(); advance(20);
  const l = screen(link);
  press(l.x, l.y); advance(20); release(); advance(20);
  check('clicks', clicks.join('|') === 'shop', clicks.join('|'));
});

test('the rest of the surface', () => {
  check('preferred width of the stored text', label.GetPreferredWidth('') === label.GetPreferredWidth(label.text));
  check('height at 312 by default', label.GetPreferredHeight('a '.repeat(40)) === label.GetPreferredHeight('a '.repeat(40), 312));
  expectThrows('three arguments', () => label.GetPreferredHeight('a', 1, 2), 'invalid arguments to GetPreferredHeight');
  check('no-break space', LinkImageText.NoBreakingSpace === '\u00a0');
  check('event type', new LinkImageText.HrefClickEvent() instanceof native.engine.ListenerEventText);
  const before = label.text;
  expectThrows('a bad image number', () => { label.text = tag.replace('ofy=-1', 'ofy=-'); }, 'native exception:');
  check('the text kept', label.text === before);
  const made = label.CreateImage();
  check('CreateImage makes a face child', made instanceof FaceAnimateSprite && o.transform.childCount === 2);
  label.SetVerticesDirty();
  check('the face still shown', face.enabled && face.faceName === 'Faces/smile.spriteatlas');
  label.text = null;
  check('null empties it', label.text === '');
  check('an unbound hook', typeof label.OnMeshRebuild === 'undefined');
});
