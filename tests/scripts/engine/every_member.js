// Every bound type's members once, from a script that holds them wrongly: no arguments, nulls,
// values of the wrong kinds, fresh instances made by `new`, and receivers of another type.
// Whatever a member answers, an error or a value, the process must go on.
const N = require('native');

function isType(v) {
  return typeof v === 'function' && v.prototype !== undefined && v.prototype.constructor === v;
}
function collect(ns, prefix, out) {
  for (const k of Object.keys(ns)) {
    const full = prefix + k;
    if (full === 'qmtest') continue;  // the harness's own checks
    const v = ns[k];
    if (isType(v)) {
      out.push({ full, T: v });
      const nested = Object.keys(v).filter((n) => { const d = Object.getOwnPropertyDescriptor(v, n); return d && d.get && !d.set && isType(v[n]); });
      for (const n of nested) out.push({ full: full + '.' + n, T: v[n] });
    } else if (v && typeof v === 'object') {
      collect(v, full + '.', out);
    }
  }
  return out;
}

const stranger = new N.engine.SceneObject('stranger');
const argSets = [[], [null], [undefined, undefined], [null, null, null, null], [-1, 'x', {}], [stranger, stranger.transform, 1e12],
  [() => {}, new Uint8Array(2), -5]];

function attempt(label, fn) {
  try {
    return fn();
  } catch (e) {
    if (!(e instanceof Error)) throw new Error(label + ' threw ' + String(e));
    return undefined;
  }
}

function members(obj) {
  const out = [];
  for (const name of Object.getOwnPropertyNames(obj)) {
    if (name === 'constructor' || name === 'prototype' || name === 'length' || name === 'name' || name === 'caller' || name === 'arguments') continue;
    const d = Object.getOwnPropertyDescriptor(obj, name);
    if (d.get || d.set) out.push({ name, accessor: d });
    else if (typeof d.value === 'function' && !isType(d.value)) out.push({ name, fn: d.value });
  }
  return out;
}

function exercise(label, target, list, extra) {
  const sets = extra ? argSets.concat(extra) : argSets;
  for (const m of list) {
    const where = label + '.' + m.name;
    if (m.fn) {
      for (const args of sets) attempt(where + '/' + args.length, () => m.fn.apply(target, args));
    } else {
      if (m.accessor.get) attempt(where + '/get', () => m.accessor.get.call(target));
      if (m.accessor.set) {
        attempt(where + '/set null', () => m.accessor.set.call(target, null));
        attempt(where + '/set 0', () => m.accessor.set.call(target, 0));
        attempt(where + '/set wrong', () => m.accessor.set.call(target, stranger));
      }
    }
  }
}

const types = collect(N, '', []);
for (const { full, T } of types) {
  const statics = members(T);
  const instance = members(T.prototype);
  const fresh = [];
  for (const args of argSets) {
    const o = attempt(full + ' new/' + args.length, () => new T(...args));
    if (o !== undefined && o !== null) fresh.push(o);
  }
  // Fresh instances also as arguments, with indexes and counts out of range.
  const own = fresh.length ? [[fresh[0], -1, 1e12], [fresh[0], fresh[0], 2, 3], [0, fresh[0], -7]] : [];
  exercise(full, T, statics, own);
  for (const o of fresh.slice(0, 2)) exercise(full + '#', o, instance, own);
  exercise(full + '#stranger', stranger, instance);
  exercise(full + '#plain', {}, instance);
  exercise(full + '#null', null, instance);
}
const reached = new Set(types.map((t) => t.full));
for (const name of ['UIRoot', 'Rare.GFileManager', 'DOVoruruvod.Util', 'engine.SceneObject', 'Js.JsArg'])
  check('the walk reached ' + name, reached.has(name));
expectThrows('a component made by a script has no scene object to set up', () => new N.UIRoot().Init(), 'native exception:');
test('a kernel made by a script stops its set-up when it finds no resource manager', () => new N.ApplicationKernel().InitApplication());
