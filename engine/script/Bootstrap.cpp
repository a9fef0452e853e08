/*
 * Holds the script text that sets up an environment: evaluated, it gives a function that takes the
 * host object, installs the console and require globals, and returns the two helpers for building
 * constructors and accessors. A require of 'native' yields a proxy tree whose lazy getters ask the
 * host to load a type on first read, then replace themselves with the result. Any other name
 * becomes a path that the host checks, reads and compiles, and the module's exports are then
 * served from a cache. That cache and the native root are shared by every require function, while
 * each require keeps its own module's directory for relative names.
 */
#include "engine/script/Bootstrap.h"

namespace engine::bootstrap {

// A module enters the cache before its body runs, so a circular require gets the exports filled so
// far instead of recursing forever; if the body throws, the entry is removed and a later require
// runs it again. Relative names start at the requiring module's directory, others at the script
// root: from ui/menu, '../util' splits into ui, menu, .., util, drops menu and becomes ui/util.js,
// the suffix being added only when the last part has no dot. Lazy properties must stay
// configurable, or the getter could not redefine itself as a value. The text must not contain the
// raw string's closing delimiter.
const char* const kSource = R"JS((function (host) {
'use strict';
const text = (args) => args.map((a) => (typeof a === 'string' ? a : String(a))).join(' ');
globalThis.console = {
  log: (...a) => host.log(0, text(a)),
  info: (...a) => host.log(0, text(a)),
  warn: (...a) => host.log(1, text(a)),
  error: (...a) => host.log(2, text(a)),
};

// native: types are loaded on first touch; a dotted prefix that is no type is a namespace.
// Every registered name is an enumerable key of its namespace from the start, so that `in` and
// Object.keys see it; its value is made when it is first read.
function resolveName(full) {
  let v = host.loadType(full);
  if (v === undefined) return host.isNamespace(full) ? makeNamespace(full) : undefined;
  defineChildren(v, full);
  return v;
}
function defineChildren(target, full) {
  const kids = host.children(full);
  if (kids) for (const k of kids) defineLazy(target, k, full === '' ? k : full + '.' + k);
}
function defineLazy(target, key, full) {
  Object.defineProperty(target, key, {
    configurable: true,
    enumerable: true,
    get() {
      const v = resolveName(full);
      Object.defineProperty(target, key, { value: v, configurable: true, enumerable: true });
      return v;
    },
  });
}
function makeNamespace(full) {
  const names = Object.create(null);
  defineChildren(names, full);
  const prefix = full === '' ? '' : full + '.';
  return new Proxy(names, {
    get(t, key) {
      if (typeof key !== 'string') return undefined;
      if (key in t) return t[key];
      const v = resolveName(prefix + key);
      if (v !== undefined) t[key] = v;
      return v;
    },
    set() { return false; },
  });
}
// Made at the first require, after the types were registered.
let nativeRoot;

const modules = Object.create(null);
function dirname(p) { const i = p.lastIndexOf('/'); return i < 0 ? '' : p.slice(0, i); }
function resolve(fromDir, name) {
  const relative = name.startsWith('./') || name.startsWith('../');
  const parts = [];
  for (const s of ((relative && fromDir ? fromDir + '/' : '') + name).split('/')) {
    if (s === '' || s === '.') continue;
    if (s === '..') {
      if (parts.length === 0) throw new Error("Cannot find module '" + name + "': outside the script root");
      parts.pop();
    } else parts.push(s);
  }
  if (parts.length === 0) throw new Error("Cannot find module '" + name + "'");
  if (parts[parts.length - 1].indexOf('.') < 0) parts[parts.length - 1] += '.js';
  return parts.join('/');
}
function makeRequire(fromDir) {
  return function require(name) {
    name = String(name);
    if (name === 'native') return nativeRoot || (nativeRoot = makeNamespace(''));
    const path = resolve(fromDir, name);
    const cached = modules[path];
    if (cached) return cached.exports;
    const found = host.exists(path) ? host.read(path) : undefined;
    if (found === undefined) throw new Error("Cannot find module '" + name + "'");
    const module = { id: path, filename: path, loaded: false, exports: {} };
    modules[path] = module;
    try {
      const fn = host.compile(found[0], found[1]);
      const dir = dirname(path);
      fn.call(module.exports, module.exports, makeRequire(dir), module, path, dir);
    } catch (e) {
      delete modules[path];
      throw e;
    }
    module.loaded = true;
    return module.exports;
  };
}
globalThis.require = makeRequire('');

return {
  // Constructors are real functions: `new.target` and subclassing work; a factory that makes
  // no object leaves `new` with a plain object of the type.
  makeCtor(factory, proto, name) {
    const C = function (...args) {
      if (new.target === undefined) throw new TypeError('Class constructor ' + name + " cannot be invoked without 'new'");
      const r = factory(new.target, ...args);
      return r === undefined ? this : r;
    };
    Object.defineProperty(C, 'name', { value: name });
    C.prototype = proto;
    Object.defineProperty(proto, 'constructor', { value: C, writable: true, configurable: true });
    return C;
  },
  defineAccessor(target, name, get, set) {
    Object.defineProperty(target, name, {
      get, set: set || undefined, enumerable: true, configurable: true,
    });
  },
};
}))JS";

}  // namespace engine::bootstrap
