// The HUD overlay from a script: the manager of an object with a "HUDCamera" child creates the
// three meshes from a packed package, then numbers, bars and texts are spawned, frames run and
// the items' buffers are read back; the binding's argument rules and checks.
const { HUDManager, HUDBaseMesh, HUDBaseContent, HUDSkipContent, HUDBloodContent, HUDBloodQuad, HUDTextContent, HUDSpriteContent,
        HUDQuad, SkipMotionCurveData, SkipMotionCurveScriptable, GResManager, engine } = require('native');

const near = (a, b) => Math.abs(a - b) < 1e-4;
const frames = (n) => { for (let i = 0; i < n; i++) advance(16); };

const hud = engine.SceneObject.Find('HUD');
const manager = hud.GetComponent(HUDManager);
const sceneCamera = engine.SceneObject.Find('Main Camera').GetComponent(engine.Camera);
check('the manager and its HUD camera', manager !== null && manager.Camera !== null && manager.SceneCamera === null && manager.SkipMesh === null);

let skipDone = 0, bloodDone = 0, textDone = 0;
manager.CreateSkipMesh('HUD/digits.spriteatlas', 5, () => { skipDone++; });
manager.CreateSkipMesh('HUD/digits.spriteatlas', 9, () => { skipDone++; });
manager.CreateBloodMesh('HUD/never.spriteatlas', 4, () => { bloodDone++; });
manager.CreateBloodMesh('HUD/bars.spriteatlas', 4);
manager.CreateTextMesh('HUD/hud.ttf', 6, () => { textDone++; });
expectThrows('CreateSkipMesh takes 2 or 3 arguments', () => manager.CreateSkipMesh('x'), 'invalid arguments to CreateSkipMesh');
expectThrows('CreateBloodMesh wants a number second', () => manager.CreateBloodMesh('x', 'y'), 'invalid arguments to CreateBloodMesh');
expectThrows('CreateTextMesh wants a function third', () => manager.CreateTextMesh('x', 1, 2), 'invalid arguments to CreateTextMesh');
for (let i = 0; i < 200 && !(skipDone === 2 && bloodDone === 1 && textDone === 1); i++) advance(16);
check('one skip mesh, both callbacks', skipDone === 2 && manager.SkipMesh !== null);
check('the callback of a path that never loads moves to the good one', bloodDone === 1 && manager.BloodMesh !== null);
check('text mesh with its font', textDone === 1 && manager.TextMesh.font !== null);
let early = 0;
manager.CreateSkipMesh('HUD/other.spriteatlas', 1, () => { early++; });
check('an existing mesh calls back before returning', early === 1);

const skip = manager.SkipMesh, blood = manager.BloodMesh, textMesh = manager.TextMesh;
const sprites = skip.allSprite;
check('allSprite is a copy of the atlas map', Object.keys(sprites).length === 5 && sprites['crit'] !== undefined);
skip.allSprite = {};
check('assigning a map gives the mesh its own', Object.keys(skip.allSprite).length === 0);
skip.allSprite = sprites;

manager.UpdateSceneCamera(sceneCamera);
manager.SetEnabled(true);
check('scene camera on every mesh', skip.sceneCamera === sceneCamera && textMesh.sceneCamera === sceneCamera && manager.Camera.enabled);

const curves = GResManager.GetInstance().LoadScriptableObject('HUD/skip_curves.asset');
const rise = curves.GetCurveData('rise');
check('curve sets from the asset', rise !== null && rise.duration === 500 && curves.GetCurveData('Rise') === null && curves.curveDataList.length === 3);
check('curves from the asset', near(rise.curve_y_axial.Evaluate(0.5), -1) && near(rise.curve_speed.Evaluate(0.3), 1));
const fading = new SkipMotionCurveData();
fading.typeName = 'fade';
fading.curve_alpha = new engine.AnimationCurve(new engine.Keyframe(0, 0.5), new engine.Keyframe(1, 0.5));
check('a set built by a script', fading.curve_alpha.Evaluate(0.2) === 0.5 && fading.duration === 1000 && fading.typeName === 'fade');

// A floating number: two digits about (1, 2), rising along its curve.
const n = skip.GetSkipTemporary();
check('a skip item from the pool', n instanceof HUDSkipContent && n instanceof HUDBaseContent);
n.SetCurveData(rise);
n.SetStartVertPos(1, 2);
n.Append('1');
n.Append('2');
n.Append('missing');
n.CalcQuadsVert();
check('two quads', n.quads.length === 2 && n.quads[0] instanceof HUDQuad && near(n.quads[0].GetVertWidth(), 0.2));
const rect = n.GetRect();
check('GetRect', near(rect.x, 0.8) && near(rect.y, 2) && near(rect.width, 0.4) && near(rect.height, 0.3));
skip.AppendContent(n);

// A health bar and a text.
const bar = blood.GetBloodTemporary();
bar.SetStartVertPos(0, 1);
bar.AddBottom('bar_bg');
bar.AddMiddle('bar_mid');
bar.AddTop('bar_top');
blood.AppendContent(bar);
check('bar quads', bar.topQuad instanceof HUDBloodQuad && bar.quads.length === 3);
expectThrows('SetProgress wants a number', () => bar.SetProgress('x'), 'invalid arguments to SetProgress');
bar.SetProgress(0.5);
const text = textMesh.GetTextTemporary();
text.SetStartVertPos(0, 3);
text.SetText('ab', new engine.Color(1, 0, 0, 1));
textMesh.AppendContent(text);
expectThrows('SetText takes 2 to 4 arguments', () => text.SetText('ab'), 'invalid arguments to SetText');

advance(16);
check('number drawn first', n.VertUsedNum === 8 && n.TrianglesUsedNum === 12 && n.RenderVertBeginIndex === 0);
check('number corners at age 0', near(n.verts[0].x, 0.8) && near(n.verts[0].y, 2.15) && near(n.verts[7].x, 1.2));
check('indices into the mesh', n.triangles[11] === 7);
check('opaque white vertices', n.color32[0].a === 255 && n.color32[0].r === 255);
check('the curves loop once an item has them', rise.curve_y_axial.postWrapMode === 2);
check('bar drawn', bar.VertUsedNum === 12 && near(bar.topQuad.GetProgress(), 0.5) && near(bar.middleQuad.GetProgress(), 1));
check('bar cut at its rate', near(bar.verts[9].x - bar.verts[8].x, 0.5));
check('two characters with their shadow', text.VertUsedNum === 16 && text.TrianglesUsedNum === 24);
check('black shadow under red text', text.color32[0].r === 0 && text.color32[0].a === 255 && text.color32[8].r === 255 && text.color32[8].g === 0);
check('shadow one font pixel right and down', near(text.verts[0].x - text.verts[8].x, 0.01) && near(text.verts[0].y - text.verts[8].y, -0.01));
const drawnAt = text.verts.map((v) => v.x);
text.SetText('ab', new engine.Color(1, 0, 0, 1), 18, 0);
advance(16);
check('two arguments mean size 18, style 0', text.verts.every((v, i) => i >= 16 || near(v.x, drawnAt[i])));
const y0 = n.verts[0].y;
advance(16);
check('the number rises', n.verts[0].y > y0);

// Bars: the trail holds, then shrinks.
frames(25);
check('the trail shrinks after its hold', bar.middleQuad.GetProgress() < 1 && bar.middleQuad.GetProgress() > 0.5);
bar.SetProgress(0.8, false);
check('without the trail both bars move', near(bar.middleQuad.GetProgress(), 0.8));

// The number stops after its 500 ms and goes back to the pool.
frames(40);
check('a finished number leaves the mesh', skip.contentList.length === 0);
check('and comes back from the pool', skip.GetSkipTemporary() === n);

// A script-made set fades an item to half.
const half = skip.GetSkipTemporary();
half.SetCurveData(fading);
half.Append('3');
half.CalcQuadsVert();
skip.AppendContent(half);
advance(16);
check('alpha from the curve', half.color32[0].a === 127);
half.IsStop = true;
advance(16);

// A sprite item and a stopped text.
const icon = skip.GetSpriteTemporary();
icon.SetSprite('1');
icon.SetSprite('2');
skip.AppendContent(icon);
text.StopRender();
advance(16);
check('sprites side by side, centred', near(icon.verts[0].x, -0.2) && near(icon.verts[5].x, 0.2));
check('a stopped text draws nothing', text.VertUsedNum === 0);
text.RecoverRender();
check('RecoverRender rebuilds the glyphs', text.VertUsedNum === 16);
text.SetText('', new engine.Color(1, 1, 1, 1));
advance(16);
check('an empty text shows nothing', text.VertUsedNum === 0 && text.verts[0].x === 0);

// Checks where script-writable counts and buffers are used.
icon.VertUsedNum = 500;
icon.quads = [];
expectThrows('a used count past its buffer', () => skip.Update(), 'native exception:');
icon.VertUsedNum = 0;
skip.contentList = [null];
expectThrows('a null item', () => skip.Update(), 'native exception:');
skip.contentList = [];
skip.Update();
const item = new HUDSkipContent();
expectThrows('Append without a mesh', () => item.Append('1'), 'native exception:');
item.SetParentMesh(skip);
for (let i = 0; i < 20; i++) item.InsertNewLine();
expectThrows('Append past row 19', () => item.Append('1'), 'native exception:');
expectThrows('an update without a curve set', () => { const f = skip.GetSkipTemporary(); f.Update(); }, 'native exception:');
const own = new SkipMotionCurveScriptable();
check('a script-made asset has no list', own.curveDataList === null && own.GetCurveData('x') === null);
expectThrows('AddCurveData without a list', () => own.AddCurveData(new SkipMotionCurveData()), 'native exception:');
own.curveDataList = [];
own.AddCurveData(new SkipMotionCurveData());
check('a default set', own.GetCurveData('') !== null && own.GetCurveData('').duration === 1000);

// Constructors and overloads.
expectThrows('HUDBaseMesh takes 4 or 5 arguments', () => new HUDBaseMesh(hud, null, null), 'invalid arguments to HUDBaseMesh constructor');
expectThrows('HUDBaseMesh argument kinds', () => new HUDBaseMesh(hud, null, null, 'X', 'y'), 'invalid arguments to HUDBaseMesh constructor');
const mine = new HUDBaseMesh(hud, sceneCamera, null, 'Mine');
const mine5 = new HUDBaseMesh(null, null, null, 'Mine5', 30);
check('script-made meshes', mine.camera === null && mine.sceneCamera === sceneCamera && mine5.contentList.length === 0);
mine.AddMeshRenderer(null, 2);
expectThrows('AddMeshRenderer kinds', () => mine.AddMeshRenderer(1, 2), 'invalid arguments to AddMeshRenderer');
expectThrows('AddMeshRenderer count', () => mine.AddMeshRenderer(null), 'invalid arguments to AddMeshRenderer');
check('other constructors', new HUDBloodContent() !== null && new HUDTextContent() !== null && new HUDSpriteContent() !== null
      && new HUDQuad().GetProgress() === 1 && new HUDBloodQuad().GetProgress() === 1 && new HUDBaseContent().VertUsedNum === 0);
mine.Destroy();
expectThrows('a mesh used after its Destroy', () => mine.Update(), 'native exception:');

// The static Destroy, with and without a delay.
const doomed = new engine.SceneObject('Doomed');
HUDManager.Destroy(doomed, 0.1);
advance(16);
check('not yet', engine.SceneObject.Find('Doomed') !== null);
frames(8);
check('destroyed after its delay', engine.SceneObject.Find('Doomed') === null);
expectThrows('Destroy takes 1 or 2 arguments', () => HUDManager.Destroy(), 'invalid arguments to Destroy');

manager.Destroy();
check('after Destroy the meshes and scene camera read null, the HUD camera stays',
      manager.SkipMesh === null && manager.BloodMesh === null && manager.TextMesh === null && manager.SceneCamera === null && manager.Camera !== null);
expectThrows('items of a destroyed mesh', () => bar.CalcQuadsVert(), 'native exception:');
