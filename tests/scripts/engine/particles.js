// Particle systems from scripts: emit, count, cap, play and stop, clear.
const { engine } = require('native');

test('a particle system emits up to its maximum and clears', () => {
  const ps = new engine.ParticleSystem();
  check('default maximum', ps.maxParticles === 1000);
  ps.Emit(3);
  check('emitted', ps.particleCount === 3);
  ps.maxParticles = 4;
  ps.Emit(3);
  check('capped', ps.particleCount === 4, String(ps.particleCount));
  ps.Play();
  ps.Stop(false);
  check('stop keeps live particles', ps.particleCount === 4);
  ps.Clear();
  check('cleared', ps.particleCount === 0);
  ps.maxParticles = -3;
  check('never below 0', ps.maxParticles === 0);
  ps.Emit(1);
  check('nothing past 0', ps.particleCount === 0);
});
