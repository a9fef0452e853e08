let evaluated = (globalThis.__bCount = (globalThis.__bCount || 0) + 1);
exports.name = 'b';
exports.count = () => evaluated;
exports.c = require('../c');
exports.file = __filename;
exports.dir = __dirname;
