// The UI particle graphic from scripts: a particle system and the graphic added by type under
// a canvas, the capped maximum, the texture and the quads after frames.
const native = require('native');
const { engine } = native;

test('the UI particle graphic takes its system over and draws a quad per particle', () => {
  const canvas = new engine.SceneObject('Canvas');
  canvas.AddComponent(engine.Canvas);
  const fx = new engine.SceneObject('fx');
  fx.transform.SetParent(canvas.transform, false);
  const ps = fx.AddComponent(engine.ParticleSystem);
  ps.maxParticles = 100;
  const ui = fx.AddComponent(native.UIParticleSystem);
  check('found by type', fx.GetComponent(native.UIParticleSystem) === ui);
  check('defaults', ui.fixedTime === true && ui.maxParticleCount === 15);
  check('the maximum capped', ps.maxParticles === 15, String(ps.maxParticles));
  check('no raycasts', ui.raycastTarget === false);
  check('the white texture to draw with', ui.mainTexture !== null && ui.mainTexture.width === 4);
  expectThrows('mainTexture is read-only', () => { 'use strict'; ui.mainTexture = null; });

  ui.maxParticleCount = 4;
  check('the cap waits for the next initialisation', ps.maxParticles === 15);
  ps.Emit(40);
  check('no more than the maximum', ps.particleCount === 15);
  advance(20);
  const mesh = meshOf(ui);
  check('a quad per live particle', mesh.length === 15 * 4, String(mesh.length));
  check('whole-image UVs', mesh[0].u === 0 && mesh[0].v === 0 && mesh[2].u === 1 && mesh[2].v === 1);
  ps.Clear();
  advance(20);
  check('no particles, no quads', meshOf(ui).length === 0);

  const bare = new engine.SceneObject('bare');
  bare.transform.SetParent(canvas.transform, false);
  const alone = bare.AddComponent(native.UIParticleSystem);
  check('no system: disabled', alone.enabled === false && alone.raycastTarget === false);
});
