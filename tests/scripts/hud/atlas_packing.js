// Runtime atlas packing and sprite frame animation from scripts: images written by the test
// under the application data folder "Icons/f0.png" .. "Icons/f3.png" (16, 20, 24 and 28 pixels
// wide, 12 high).
const native = require('native');
const { TexturePackerManager, AtlasInfo, AnimateFrameData, AnimateFrameInfo } = native;
const { AnimateSprite, FaceAnimateSprite } = native.Rare;
const { SceneObject, UIRect, UIRawImage, Color } = native.engine;

new SceneObject('GameManager');
const mgr = TexturePackerManager.GetInstance();
check('one manager', mgr === TexturePackerManager.GetInstance());
expectThrows('a separate manager before Init', () => new TexturePackerManager().AddPath('ui', 'a.png'), 'native exception:');
mgr.Init();
expectThrows('AddPathAndComplete with one argument', () => mgr.AddPathAndComplete('ui'), 'invalid arguments to AddPathAndComplete');
expectThrows('AddPathAndComplete with five', () => mgr.AddPathAndComplete('ui', [], null, false, 1),
             'invalid arguments to AddPathAndComplete');
expectThrows('CreateAssetPacker without arguments', () => mgr.CreateAssetPacker(), 'invalid arguments to CreateAssetPacker');

const names = ['f0', 'f1', 'f2', 'f3'];
const done = [];
mgr.AddPathAndComplete('ui', names.map(n => 'Icons/' + n + '.png'), tag => done.push(tag));
check('no sprite before the packing completes', mgr.GetSprite('ui', 'f0') === null);
for (let i = 0; i < 30 && done.length === 0; ++i) advance(16);
check('the callback gets the tag once', done.join() === 'ui', done.join());
const sprites = names.map(n => mgr.GetSprite('ui', n));
check('sizes of the packed sprites', sprites.map(s => s && s.rect.width + 'x' + s.rect.height).join() === '16x12,20x12,24x12,28x12',
      sprites.map(s => s && s.rect.width + 'x' + s.rect.height).join());
check('a sprite is named after its file without extension', mgr.GetSprite('ui', 'f0.png') === null && sprites[2].name === 'f2');
check('one atlas texture', sprites.every(s => s.texture === sprites[0].texture));
mgr.AddPathAndComplete('ui', ['Icons/f0.png'], () => done.push('again'));
mgr.CreateAssetPacker('');
for (let i = 0; i < 5; ++i) advance(16);
check('nothing new packs nothing', done.join() === 'ui');

// The packed sprites as the frames of an animation.
const atlas = new AtlasInfo();
atlas.texture = sprites[0].texture;
atlas.AddSprites(sprites);
const go = new SceneObject('anim');
go.AddComponent(UIRect);
const anim = go.AddComponent(AnimateSprite);
check('a raw image', anim instanceof UIRawImage);
check('transparent until Play', anim.color.a === 0 && !anim.raycastTarget);
anim.atlasInfo = atlas;
check('the image shows the record\'s texture', anim.texture === atlas.texture);
check('atlasInfo reads back', anim.atlasInfo === atlas && anim.frameRate === -1 && anim.loop && anim.autoSize && anim.interval === 0);
anim.Play();
check('Play resolves the frame rate and sizes the image to the first sprite',
      anim.frameRate === 4 && anim.isPlaying && go.GetComponent(UIRect).rect.width === 16 && anim.color.a === 1);
// The sprite a UV rectangle shows: its left edge over its width, in texture pixels, is the
// sprite rectangle's.
const frameOf = uv => uv.width === 0 ? 'blank' : String(sprites.findIndex(s => Math.abs(s.rect.x / s.rect.width - uv.x / uv.width) < 1e-4));
const shown = [frameOf(anim.uvRect)];
for (let i = 0; i < 9; ++i) {
  advance(100); advance(100); advance(100);
  shown.push(frameOf(anim.uvRect));
}
check('frames 0 1 2 3 3 1 2 3 3 1', shown.join(' ') === '0 1 2 3 3 1 2 3 3 1', shown.join(' '));
anim.PlayFrame(2);
check('PlayFrame shows a still frame', frameOf(anim.uvRect) === '2' && !anim.isPlaying);
expectThrows('a negative frame', () => anim.PlayFrame(-1), 'native exception:');
anim.Stop();
check('Stop blanks the image', frameOf(anim.uvRect) === 'blank');

// Frame durations by sprite name.
check('the asset path', AnimateFrameData.SCRIPTABLE_PATH === 'Config/FaceAnimateFrameData/FaceAnimateFrameData.asset');
const data = new AnimateFrameData();
check('no list, no entry', data.frameInfoList === null && data.GetFrameInfoByName('f0') === null);
data.frameInfoList = [new AnimateFrameInfo('f0', 0.15), new AnimateFrameInfo('f1', 0.35), new AnimateFrameInfo('f0', 9)];
check('the first entry of a name', data.GetFrameInfoByName('f0').duration > 0.149 && data.GetFrameInfoByName('f0').duration < 0.151);
const faceGo = new SceneObject('face');
faceGo.AddComponent(UIRect);
const face = faceGo.AddComponent(FaceAnimateSprite);
face.faceName = 'smile';
face.offsetX = 3;
face.frameData = data;
face.atlasInfo = atlas;
face.autoSize = false;
face.Play();
const faceShown = [];
for (let i = 0; i < 8; ++i) {
  advance(100);
  faceShown.push(frameOf(face.uvRect));
}
check('each frame for its own duration; f2 has none and stays', faceShown.join(' ') === '0 1 1 1 1 2 2 2', faceShown.join(' '));
check('fields read back', face.faceName === 'smile' && face.offsetX === 3 && face.offsetY === 0 && face.frameData === data);
