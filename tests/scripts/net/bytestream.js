// The byte stream, buffer, codec and message bindings from scripts: overloads, defaults,
// big integers, native arrays and the error texts.
const native = require('native');
const { GByteArray, GByteBuffer, GSocketDefine, MessageBase, IMessageBase } = native;
const { ByteArray } = native.engine;

const s = new GByteArray();
check('a new stream', s.Length === 0 && s.Position === 0 && s.BytesAvailable === 0 && s.endian === 'BIG_ENDIAN');
check('endian constants', GByteArray.BIG_ENDIAN === 'BIG_ENDIAN' && GByteArray.LITTLE_ENDIAN === 'LITTLE_ENDIAN');
check('GetBuffer is 512 bytes', s.GetBuffer().Length === 512);
expectThrows('constructor with a number', () => new GByteArray(5), 'invalid arguments to GByteArray constructor');

s.WriteInt(1);
s.WriteShort(-2);
s.WriteLong(-42n);
s.WriteUTF('abc');
s.WriteUTF('abc', 6);
s.WriteString('ab');
s.WriteBoolean(true);
s.WriteByte(255);
s.WriteDouble(1.5);
s.WriteStringToLong(' -7 ');
s.Position = 0;
check('numbers', s.ReadInt() === 1 && s.ReadShort() === -2);
check('a long is a big integer', s.ReadLong() === -42n);
const withZero = s.ReadUTF();
check('ReadUTF keeps the terminator', withZero === 'abc\u0000', JSON.stringify(withZero));
check('ReadUTF of a fixed field', s.ReadUTF(6) === 'abc\u0000\u0000\u0000');
check('ReadString', s.ReadString() === 'ab');
const z0 = new GByteArray();
z0.WriteUTF('a\u0000b');
z0.Position = 0;
check('U+0000 crosses both ways', z0.ReadUTF() === 'a\u0000b\u0000');
check('bool and byte', s.ReadBoolean() === true && s.ReadByte() === 255);
check('double', s.ReadDouble() === 1.5);
check('long as text', s.ReadLongToString() === '-7');
check('past the end', s.ReadByte() === 255 && s.ReadInt() === -1 && s.BytesAvailable === 0);

expectThrows('ReadUTF with two arguments', () => s.ReadUTF(1, 2), 'invalid arguments to ReadUTF');
expectThrows('ReadUTF with a text', () => s.ReadUTF('3'), 'invalid arguments to ReadUTF');
expectThrows('WriteUTF without arguments', () => s.WriteUTF(), 'invalid arguments to WriteUTF');
expectThrows('WriteString with a number', () => s.WriteString(5), 'invalid arguments to WriteString');
expectThrows('ReadBytes with two arguments', () => s.ReadBytes(new ByteArray(4), 0), 'invalid arguments to ReadBytes');
expectThrows('WriteBytes with a script object', () => s.WriteBytes({}, 0, 1), 'invalid arguments to WriteBytes');
expectThrows('a negative position', () => { s.Position = -1; }, 'native exception:');
expectThrows('WriteUTF of null', () => s.WriteUTF(null), 'native exception:');
expectThrows('WriteStringToLong of 1.5', () => s.WriteStringToLong('1.5'), 'native exception:');

// Block copies both ways: native arrays and other streams.
const arr = new ByteArray(4);
arr.set_Item(0, 10); arr.set_Item(1, 11); arr.set_Item(2, 12); arr.set_Item(3, 13);
const w = new GByteArray();
w.WriteBytes(arr, 2, 10);
check('WriteBytes from an array stops at its end', w.Length === 2);
const other = new GByteArray();
w.Position = 0;
w.ReadBytes(other, 0, 0);
check('ReadBytes into a stream', other.Length === 2 && other.Position === 0 && w.BytesAvailable === 0);
const into = new ByteArray(4);
other.ReadBytes(into, 1, 3);
check('ReadBytes into an array', into.get_Item(1) === 12 && into.get_Item(2) === 13);
const copy = other.ToArray();
check('ToArray is a new array', copy.Length === 2 && copy.get_Item(0) === 12);

// GetBuffer hands out the storage itself; it stays valid after the stream is gone.
const buf = other.GetBuffer();
buf.set_Item(0, 99);
other.Position = 0;
check('the buffer is the content', other.ReadByte() === 99 && other.GetBuffer() === buf);
other.Dispose();
check('the buffer outlives Dispose', buf.get_Item(0) === 99);
expectThrows('a disposed stream', () => other.ReadByte(), 'native exception:');

const le = new GByteArray();
le.endian = null;
le.WriteShort(1);
check('a null endian is little-endian', le.ToArray().get_Item(0) === 1 && le.endian === null);
const shared = new GByteArray(le.MemoryStream);
check('a stream wraps another one\'s memory stream', shared.Length === 2 && shared.MemoryStream === le.MemoryStream);

// Byte buffer over a memory stream.
const bb = new GByteBuffer(8);
const src = new GByteArray();
src.WriteInt(0x01020304);
src.WriteByte(5);
src.Position = 0;
check('WriteFromStream reads one block', bb.WriteFromStream(src.MemoryStream) === 5 && bb.Position === 5);
check('WriteFromStream without a stream', bb.WriteFromStream(null) === 0);
const dst = new GByteArray();
bb.ReadToByteArray(dst);
check('ReadToByteArray appends the filled part', dst.Length === 5 && bb.Buffer.get_Item(4) === 5);
bb.Position = 20;
check('the mark stops at the length', bb.Position === 8 && bb.BytesAvailable === 0);

// Codec and message object with a made-up key table.
const savedKey = GSocketDefine.encrypt_key;
const key = new ByteArray(30);
for (let i = 0; i < 30; ++i) key.set_Item(i, i * 7 + 1);
GSocketDefine.encrypt_key = key;
check('constants', GSocketDefine.MSG_HEAD_SIZE === 16 && GSocketDefine.MSG_HEAD_MAGIC === 21242 &&
      GSocketDefine.COMPRESS_THRESHOLD === 1280000000 && GSocketDefine.encrypt_key_len === 30);
const savedIdx = GSocketDefine.netIdx;
GSocketDefine.netIdx = 70000;
const body = new GByteArray();
body.WriteByte(1);
GSocketDefine.Encode(-25536, body);
body.Position = 12;
check('Encode: id and low 16 bits of netIdx', body.Length === 17 && body.ReadShort() === -25536 && body.ReadShort() === 4464);
const data = new ByteArray(5);
check('EncryptPak returns the array itself', GSocketDefine.EncryptPak(data, 5) === data);
GSocketDefine.DecryptPak(data, 5);
check('DecryptPak restores it', data.get_Item(0) === 0 && data.get_Item(4) === 0);
const z = GSocketDefine.Compress2(new ByteArray(100));
check('Compress2 and Decompress2', GSocketDefine.Decompress2(z, 7).Length === 100);
expectThrows('Decompress2 of junk', () => GSocketDefine.Decompress2(new ByteArray(3), 10), 'native exception:');

const m = new MessageBase();
check('MessageBase.ToString', m.ToString() === '[MessageBase: _messageID=0, _messageType=, _messageLength=0, _compressedLength=0]');
m.MessageID = 70000;
check('MessageID is a 16-bit integer', m.MessageID === 4464);
m.ByteArray.WriteByte(3);
m.Encode();
check('MessageBase.Encode', m.ByteArray.Length === 17 && m.ByteArray.Position === 0);
const idGet = Object.getOwnPropertyDescriptor(IMessageBase.prototype, 'MessageID').get;
check('IMessageBase on a message', idGet.call(m) === 4464);
expectThrows('IMessageBase on another object', () => idGet.call(new GByteArray()), 'native exception:Object reference not set');
m.Dispose();
expectThrows('a second Dispose', () => m.Dispose(), 'native exception:Object reference not set');

GSocketDefine.netIdx = savedIdx;
GSocketDefine.encrypt_key = savedKey;
