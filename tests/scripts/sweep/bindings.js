// The binding sweep: every class the tables bind (`sweepClasses`, from the test; this run takes
// the shard `sweepShard` = [index, count] of them), used wrongly from script. Each constructor
// and member meets every argument pattern below, on every receiver the class can have; frames
// run after each class. A failure must arrive as an Error,
// and the environment must stay usable; a check names class, member and pattern.
const N = require('native');
const Sweep = N.qmtest.Sweep;
const SceneObject = N.engine.SceneObject;

// What cannot run in a test, by declaring class and member, with the reason.
const leftOut = {
  'GTCPSocket.Connect': 'opens a connection to the host it is given',
  'GNetManager.Connect': 'opens a connection to the host it is given',
  'IServerService.StartupConnectorByName': 'opens a connection to the configured host',
  'Rare.GWebManager.RequestTextAsync': 'starts an HTTP transfer to the address it is given',
  'Rare.GWebManager.RequestTextAsyncByPost': 'starts an HTTP transfer to the address it is given',
  'Rare.GWebManager.RequestTextAsyncByPostJson': 'starts an HTTP transfer to the address it is given',
  'Rare.GFileManager.DownLoadFile': 'starts an HTTP transfer to the address it is given',
  'Rare.GFileManager.DownloadBundleByTag': 'starts HTTP transfers to the content server',
  'Rare.GFileManager.DownloadFilesByBundleInfo': 'starts HTTP transfers to the content server',
};

// Values that stand for "wrong": kept by name so a failing case says which one it was.
const fixture = {};
function makeFixture() {
  fixture.stranger = new SceneObject('sweep stranger');
  const dead = new SceneObject('sweep dead');
  fixture.deadTransform = dead.transform;
  SceneObject.Destroy(dead);
  fixture.deadObject = dead;
  fixture.sprite = Sweep.Sprite();
  const deadSprite = Sweep.Sprite();
  fixture.deadTexture = deadSprite.texture;
  SceneObject.Destroy(deadSprite.texture);
  SceneObject.Destroy(deadSprite);
  fixture.deadSprite = deadSprite;
  fixture.callback = () => {};
  fixture.throwing = () => { throw new Error('sweep callback'); };
  fixture.canvas = SceneObject.Find('Canvas');  // the test's pointer canvas
  // The objects the kernel's managers look for, so their members get past the look-up.
  const gameManager = new SceneObject('GameManager');
  attempt('fixture GameManager', () => gameManager.AddComponent(N.GResManager));
  const uiRoot = new SceneObject('UIRoot');
  attempt('fixture UIRoot', () => uiRoot.AddComponent(N.UIRoot));
  const fail = () => { throw new Error('sweep conversion'); };
  fixture.unconvertible = { toString: fail, valueOf: fail, [Symbol.toPrimitive]: fail };
  fixture.trap = new Proxy({}, { get: fail, has: fail, ownKeys: fail, getOwnPropertyDescriptor: fail, getPrototypeOf: fail });
}
// Live objects handed to each class, destroyed before its last frames: whatever kept them
// must notice.
function makeDoomed() {
  const o = new SceneObject('sweep doomed');
  o.transform.SetParent(fixture.canvas.transform, false);
  fixture.doomed = o;
  fixture.doomedImage = o.AddComponent(N.engine.UIImage);
  fixture.doomedSprite = Sweep.Sprite();
}

// A callback that, when native code calls it, tears down the receiver it was given to: its
// clearing members, then its scene object.
const teardownNames = ['Dispose', 'Clear', 'ClearAll', 'RemoveAll', 'Stop', 'Close', 'Reset', 'Release', 'Kill', 'Destroy'];
function teardown(self) {
  return () => {
    if (!self) return;
    for (const n of teardownNames) if (typeof self[n] === 'function') try { self[n](); } catch (e) { /* a script error is fine */ }
    try { if (self.gameObject) SceneObject.Destroy(self.gameObject); } catch (e) { /* as above */ }
  };
}

// A callback that calls the member it was handed to again (`again` makes that call with the
// given arguments) the first few times native code calls it. Few in all, not per level: a
// time-out armed again from its own callback runs in the same pass by design, so an unbounded
// one would be the script's own endless loop.
function reentering(again) {
  let left = 3;
  const f = () => {
    if (left <= 0) return;
    --left;
    try { again([f, f]); } catch (e) { /* a script error is fine */ }
  };
  return f;
}

const brokenMarkup = '</color><color=><href param=><quad name= size=99999999999 width=-1 height=0 /><size=-9999><b>';

const argPatterns = [
  ['no arguments', () => []],
  ['zero', () => [0]],
  ['one', () => [1, 1]],
  ['null', () => [null]],
  ['undefined', () => [undefined]],
  ['three nulls', () => [null, null, null]],
  ['NaN', () => [NaN]],
  ['-1', () => [-1]],
  ['huge number', () => [1e12]],
  ['int32 overflow', () => [2147483648, -2147483649]],
  ['int32 minimum', () => [-2147483648, -1]],
  ['infinity', () => [Infinity, -Infinity]],
  ['empty string', () => ['']],
  ['two empty strings', () => ['', '']],
  ['text', () => ['sweep', 'sweep']],
  ['lone surrogate', () => ['\uD800', '\u0000']],
  ['long text', () => ['x'.repeat(70000)]],
  ['markup', () => ['<color=#ff0000ff><b>a</b><href param=x>link</href><quad name=sweep size=40 width=1 height=1 /></color><size=4>z</size>']],
  ['broken markup', () => [brokenMarkup, 1]],
  ['json text', () => ['{"a":[1,{"b":', '[']],
  ['colour and number texts', () => ['#', '#1234567890', '1e309', '0x']],
  // Relative only: the working directory is the test's temporary folder.
  ['path texts', () => ['.', './sweep/', 'sweep\\sweep']],
  ['format text', () => ['%s%n%x{0}{1}\\', '{']],
  ['long wide text', () => ['\u4e2d'.repeat(30000), 1]],
  ['plain object', () => [{}]],
  ['array', () => [[]]],
  ['array of wrong things', () => [[null, -1, 'x', {}, [], fixture.deadObject], [NaN]]],
  ['function', () => [fixture.callback]],
  ['throwing function', () => [fixture.throwing, fixture.throwing]],
  ['tearing-down function', (self) => [teardown(self), teardown(self)]],
  ['text and tearing-down function', (self) => ['sweep', teardown(self), teardown(self)]],
  ['number and tearing-down function', (self) => [0, teardown(self), teardown(self)]],
  ['re-entering function', (self, again) => [reentering(again), reentering(again)]],
  ['bytes', () => [new Uint8Array(0)]],
  ['big integers', () => [2n ** 64n, -(2n ** 63n) - 1n]],
  ['symbol', () => [Symbol('sweep'), Symbol.iterator]],
  ['unconvertible object', () => [fixture.unconvertible, fixture.unconvertible]],
  ['trapping proxy', () => [fixture.trap, fixture.trap]],
  ['NaN values', () => [new N.engine.Vector2(NaN, NaN), new N.engine.Vector3(NaN, NaN, NaN), new N.engine.Rect(NaN, NaN, NaN, NaN)]],
  ['huge values', () => [new N.engine.Vector3(1e30, -1e30, Infinity), new N.engine.Vector2(-1e30, 1e30), new N.engine.Color(1e30, -1, NaN, Infinity)]],
  ['zero quaternion and rect', () => [new N.engine.Quaternion(0, 0, 0, 0), new N.engine.Rect(0, 0, -1, -1)]],
  ['destroyed object', () => [fixture.deadObject]],
  ['sprite', () => [fixture.sprite, fixture.sprite.texture]],
  ['destroyed sprite', () => [fixture.deadSprite, fixture.deadTexture]],
  ['destroyed transform', () => [fixture.deadTransform, fixture.deadTransform]],
  ['other class instance', () => [fixture.stranger, fixture.stranger.transform]],
  ['negative indices', () => [-1, -1, -1]],
  ['huge indices', () => [1e12, 1e12, 1e12]],
  ['index and empty text', () => [-7, '', null]],
  ['many zeros', () => [0, 0, 0, 0, 0, 0]],
  ['own class instance', (self) => [self, self, -1, 1e12]],
  ['component class', () => [N.engine.UIImage]],
  ['value class', () => [N.engine.Vector2]],
  // Last, so that what a receiver keeps of them is still there when they go.
  ['object destroyed later', () => [fixture.doomed, fixture.doomed.transform, 0]],
  ['component destroyed later', () => [fixture.doomedImage, fixture.doomedImage]],
  ['sprite destroyed later', () => [fixture.doomedSprite, fixture.doomedSprite.texture]],
];
const ctorPatterns = argPatterns.filter(([name]) => name !== 'no arguments');
const setValues = [
  ['null', () => null], ['undefined', () => undefined], ['NaN', () => NaN], ['-1', () => -1], ['huge number', () => 1e12],
  ['empty string', () => ''], ['broken markup', () => brokenMarkup], ['plain object', () => ({})], ['array', () => []],
  ['NaN vector', () => new N.engine.Vector2(NaN, NaN)], ['huge vector', () => new N.engine.Vector3(1e30, -1e30, Infinity)],
  ['NaN rect', () => new N.engine.Rect(NaN, 0, -1, NaN)], ['huge colour', () => new N.engine.Color(1e30, -1, NaN, Infinity)],
  ['destroyed object', () => fixture.deadObject], ['other class instance', () => fixture.stranger], ['true', () => true],
  ['sprite', () => fixture.sprite], ['destroyed sprite', () => fixture.deadSprite],
  // Last, so that they stay set for the frames.
  ['throwing function', () => fixture.throwing], ['tearing-down function', (self) => teardown(self)],
  ['object destroyed later', () => fixture.doomed], ['transform destroyed later', () => fixture.doomed.transform],
  ['component destroyed later', () => fixture.doomedImage], ['sprite destroyed later', () => fixture.doomedSprite],
];

const failures = [];
function attempt(label, fn) {
  Sweep.Enter(label);
  try {
    return fn();
  } catch (e) {
    if (!(e instanceof Error)) failures.push(label + ': threw a non-error ' + String(e));
    return undefined;
  }
}

function isType(v) {
  return typeof v === 'function' && v.prototype !== undefined && v.prototype.constructor === v;
}
function resolve(full) {
  return full.split('.').reduce((o, k) => (o === undefined ? undefined : o[k]), N);
}
const nameOf = new Map();
const classes = [];
sweepClasses.forEach((full, i) => {
  const T = resolve(full);
  if (isType(T)) nameOf.set(T, full);
  if (i % sweepShard[1] !== sweepShard[0]) return;
  check(full + ' is offered to scripts', isType(T));
  if (isType(T)) classes.push({ full, T });
});

// The list stays honest: each entry names a member that exists.
for (const key of Object.keys(leftOut)) {
  const dot = key.lastIndexOf('.');
  const T = resolve(key.slice(0, dot)), member = key.slice(dot + 1);
  check('left out ' + key + ' exists', isType(T) && (Object.hasOwn(T, member) || Object.hasOwn(T.prototype, member)));
}

const skipped = new Set(['constructor', 'prototype', 'length', 'name', 'caller', 'arguments']);
// Own members of `holder` (a constructor for statics, a prototype for instance members).
function ownMembers(holder, owner, out, seen) {
  for (const name of Object.getOwnPropertyNames(holder)) {
    if (skipped.has(name) || seen.has(name)) continue;
    seen.add(name);
    const d = Object.getOwnPropertyDescriptor(holder, name);
    if (leftOut[owner + '.' + name]) continue;
    if (d.get || d.set) out.push({ name, owner, get: d.get, set: d.set });
    else if (typeof d.value === 'function' && !isType(d.value)) out.push({ name, owner, fn: d.value });
  }
  return out;
}
// Instance members along the bound prototype chain; the nearest declaration wins.
function instanceMembers(T) {
  const out = [], seen = new Set();
  for (let p = T.prototype; p && p !== Object.prototype; p = Object.getPrototypeOf(p))
    ownMembers(p, nameOf.get(p.constructor) || 'unbound', out, seen);
  return out;
}

// Instances of bound classes that members hand out (running tweens, loaders, found
// components...): states `new` cannot make. The first of each class of the shard gets a pass
// of its own.
const handedOut = new Map();
function noteHandedOut(r) {
  if (r === null || typeof r !== 'object') return;
  const T = r.constructor;
  if (nameOf.has(T) && !handedOut.has(T) && r !== fixture.stranger && r !== fixture.doomed) handedOut.set(T, r);
}

// `self` is an instance of the class for the pattern that passes one.
function sweepMembers(label, target, self, members, found) {
  for (const m of members) {
    const where = label + '.' + m.name;
    if (m.fn) {
      for (const [pattern, args] of argPatterns) {
        const again = (a) => m.fn.apply(target, a);
        const r = attempt(where + ' / ' + pattern, () => m.fn.apply(target, args(self, again)));
        noteHandedOut(r);
        if (found) found(r);
      }
    } else {
      if (m.get) {
        const r = attempt(where + ' / get', () => m.get.call(target));
        noteHandedOut(r);
        if (found) found(r);
      }
      if (m.set) for (const [pattern, v] of setValues) attempt(where + ' / set ' + pattern, () => m.set.call(target, v(self)));
    }
  }
}

// Frames with a tap, a long hold and a drag over the canvas's middle, so pointer and timed
// hooks run too.
function frames(label) {
  const input = [[() => press(540, 960), 16], [() => move(600, 1000), 700], [() => release(), 16]];
  for (let i = 0; i < input.length; ++i) attempt(label + ' / frame ' + i, () => { input[i][0](); advance(input[i][1]); });
}

// The environment still answers: a value type, a scene object and a bound class all work.
function usable() {
  const v = new N.engine.Vector2(1, 2);
  const o = new SceneObject('sweep probe');
  o.name = 'probe';
  const ok = v.x === 1 && o.name === 'probe' && typeof N.EnterFrameTimer === 'function';
  SceneObject.Destroy(o);
  return ok;
}

// The members on each receiver, frames, then the same once what they were handed and they
// themselves are destroyed or disposed. `host` holds the receivers that are components.
const swept = new WeakSet();
function sweepReceivers(full, receivers, members, host) {
  for (const { what, o } of receivers) {
    swept.add(o);
    sweepMembers(full + '#' + what, o, o, members);
  }
  frames(full);
  SceneObject.Destroy(fixture.doomed);
  SceneObject.Destroy(fixture.doomedSprite.texture);
  SceneObject.Destroy(fixture.doomedSprite);
  frames(full + ' handed objects destroyed');
  if (host) SceneObject.Destroy(host);
  for (const { what, o } of receivers) {
    if (what === 'component') continue;
    if (typeof o.Dispose === 'function') attempt(full + '#' + what + ' Dispose', () => o.Dispose());
    attempt(full + '#' + what + ' Destroy', () => SceneObject.Destroy(o));
  }
  frames(full + ' destroyed');
  for (const { what, o } of receivers) sweepMembers(full + '#destroyed ' + what, o, o, members);
  frames(full + ' after destroyed');
}

// Every path the members write to must lie in the test's folder; else the sweep stops at once.
function expectPathsInFolder(when) {
  const A = N.engine.Application;
  if (!A.persistentDataPath.startsWith(sweepFolder) || !A.streamingAssetsPath.startsWith(sweepFolder))
    throw new Error(when + ': the application paths are outside the test folder');
}

function afterChecks(full) {
  Sweep.Enter(full + ' / checks');
  expectPathsInFolder(full);
  check(full + ': the environment is usable after the sweep', attempt(full + ' usable', usable) === true);
  check(full + ': no network transfer started', Sweep.Transfers() === 0, 'transfers: ' + Sweep.Transfers());
  // Natives whose wrappers are gone are released at the next frame: their destructors run.
  Sweep.Enter(full + ' / released');
  Sweep.Collect();
  frames(full + ' released');
}

function sweepClass({ full, T }) {
  makeDoomed();
  const statics = ownMembers(T, full, [], new Set());
  const members = instanceMembers(T);
  const receivers = [];
  const keep = (what) => (r) => {
    if (r instanceof T && !receivers.some((x) => x.o === r)) receivers.push({ what, o: r });
  };

  // Constructors: none, then every pattern.
  keep('new')(attempt(full + ' new / no arguments', () => new T()));
  for (const [pattern, args] of ctorPatterns) {
    const o = attempt(full + ' new / ' + pattern, () => new T(...args(receivers.length ? receivers[0].o : fixture.stranger)));
    if (receivers.length === 0) keep('new')(o);
  }
  // Statics; a static that hands out an instance (a singleton, a factory) gives a receiver.
  sweepMembers(full, T, receivers.length ? receivers[0].o : fixture.stranger, statics,
    receivers.length ? undefined : keep('static result'));

  // A component lives on a scene object, here one under the canvas.
  const host = new SceneObject('sweep ' + full);
  host.transform.SetParent(fixture.canvas.transform, false);
  const component = attempt(full + ' AddComponent', () => host.AddComponent(T));
  if (component) {
    receivers.unshift({ what: 'component', o: component });
    // Its hooks also run elsewhere: a second one on the same object, one outside any canvas,
    // one on an inactive object, one on an object destroyed before the class is done.
    attempt(full + ' AddComponent twice', () => host.AddComponent(T));
    const bare = new SceneObject('sweep bare ' + full);
    const inactive = new SceneObject('sweep inactive ' + full);
    inactive.transform.SetParent(fixture.canvas.transform, false);
    inactive.SetActive(false);
    for (const [what, o] of [['outside a canvas', bare], ['on an inactive object', inactive], ['on an object destroyed later', fixture.doomed]])
      attempt(full + ' AddComponent ' + what, () => o.AddComponent(T));
    frames(full + ' added');
    attempt(full + ' activate', () => inactive.SetActive(true));
    frames(full + ' activated');
    SceneObject.Destroy(bare);
    SceneObject.Destroy(inactive);
  }

  // Wrong receivers.
  for (const [what, o] of [['other class', fixture.stranger], ['structure', new N.engine.Vector2(1, 2)], ['plain object', {}], ['null', null]])
    for (const m of members) {
      if (m.fn) attempt(full + '#' + what + '.' + m.name + ' / no arguments', () => m.fn.call(o));
      else if (m.get) attempt(full + '#' + what + '.' + m.name + ' / get', () => m.get.call(o));
    }
  sweepReceivers(full, receivers, members, host);
  afterChecks(full);
}

expectPathsInFolder('before the sweep');
makeFixture();
advance(16);  // the destroyed fixture object is released
for (const c of classes) sweepClass(c);
// Then the handed-out instances, by class.
for (const { full, T } of classes) {
  const o = handedOut.get(T);
  if (!o || swept.has(o)) continue;
  makeDoomed();
  sweepReceivers(full, [{ what: 'handed out', o }], instanceMembers(T), undefined);
  afterChecks(full + '#handed out');
}
check('every failure arrived as an error', failures.length === 0, failures.join('\n'));
check('the sweep reached its classes', classes.length > 20 && nameOf.size === sweepClasses.length);
