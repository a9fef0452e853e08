// CommonJS modules: relative paths, ".js" appended, one evaluation per module, the wrapper's names.
const b = require('./lib/b');
const again = require('./lib/b.js');
check('relative require with ".js" appended', b.name === 'b');
check('a module is evaluated once', again === b && b.count() === 1);
check('a nested relative path resolves against its module', b.c.name === 'c');
check('__filename and __dirname', b.file === 'engine/modules/lib/b.js' && b.dir === 'engine/modules/lib');
check('module.exports replaces exports', require('./lib/replaced')() === 'replaced');
expectThrows('a missing module', () => require('./lib/missing'), "Cannot find module './lib/missing'");
expectThrows('a path above the root', () => require('../../../../outside'), 'outside the script root');
test('a script error names its module file', () => {
  try { require('./lib/broken'); check('threw', false); } catch (e) {
    check('stack names the file', String(e.stack).indexOf('broken.js') >= 0, e.stack);
  }
});
