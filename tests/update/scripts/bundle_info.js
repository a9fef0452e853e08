// The catalogue record from scripts: fields, Parse, Update and Output.
const { Rare } = require('native');

const r = new Rare.GFileBundleInfo();
check('fresh record', r.name === null && r.byteSize === 0n && r.location === 0 && r.bundleTag === '' && r.loactionType === 0);
check('fresh line', r.Output() === '||0||0||0');
r.Parse('x|x_1.ab|12|h|2|t|1');
check('parsed fields', r.name === 'x' && r.nameWithHash === 'x_1.ab' && r.byteSize === 12n && r.crcOrMD5Hash === 'h' &&
  r.location === 2 && r.bundleTag === 't' && r.loactionType === 1);
r.byteSize = 9007199254740993n;
r.location = 7;
check('64-bit size and any location written back', r.Output() === 'x|x_1.ab|9007199254740993|h|7|t|1', r.Output());
const other = new Rare.GFileBundleInfo();
other.Parse('y|y_2.ab|5|g|3|u|0');
r.Update(other);
check('update copies every field', r.Output() === 'y|y_2.ab|5|g|3|u|0');
check('records keep their identity', r !== other);
expectThrows('Parse of null', () => r.Parse(null), 'native exception:');
expectThrows('Update with null', () => r.Update(null), 'native exception:');
