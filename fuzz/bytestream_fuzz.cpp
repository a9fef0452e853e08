// Feeds arbitrary bytes to the byte stream's reads and to both packet decoders. The input is
// the stream's content and, read through the stream itself, the list of operations to run.
#include <cstddef>
#include <cstdint>

#include "engine/core/Exception.h"
#include "net/GByteArray.h"
#include "net/GSocketDefine.h"
#include "net/MessageBase.h"

namespace {

// Each step takes one byte as the operation and further bytes as its arguments, so the input
// steers the reads; a read that throws ends only its own step.
void RunReads(const uint8_t* data, size_t size) {
    auto s = GByteArray::FromBytes(data, size);
    auto other = std::make_shared<GByteArray>();
    auto block = engine::ByteArray::Make(16);
    if (size > 0 && data[0] & 1) s->endian = GByteArray::LittleEndian;
    // The step limit is needed because case 11 can move the position back, so the bytes might
    // otherwise never run out.
    for (int step = 0; step < 64 && s->GetBytesAvailable() > 0; ++step) {
        try {
            switch (s->ReadByte() % 14) {
                case 0: s->ReadShort(); break;
                case 1: s->ReadInt(); break;
                case 2: s->ReadLong(); break;
                case 3: s->ReadFloat(); break;
                case 4: s->ReadDouble(); break;
                case 5: s->ReadUTF(); break;
                case 6: s->ReadString(); break;
                // Taking 128 off makes negative lengths reachable: a byte of 100 asks for -28.
                case 7: s->ReadUTF(s->ReadByte() - 128); break;
                case 8: s->ReadString(s->ReadByte()); break;
                case 9: s->ReadBytes(other, static_cast<int8_t>(s->ReadByte()), s->ReadByte()); break;
                // Offset and count can reach 19 against a block of 16, so ranges past its end
                // occur too.
                case 10: s->ReadBytes(block, s->ReadByte() % 20, s->ReadByte() % 20); break;
                case 11: s->SetPosition(s->GetPosition() + static_cast<int8_t>(s->ReadByte())); break;
                case 12: s->ReadLongToString(); break;
                case 13: s->WriteStringToLong(s->ReadUTF(s->ReadByte() % 24)); break;
            }
        } catch (const engine::Exception&) {
        }
    }
}

// Each decoder gets its own stream over the same bytes and its own try, so a refusal by the first
// does not keep the second from running.
void RunDecoders(const uint8_t* data, size_t size) {
    try {
        GSocketDefine::Decode(GByteArray::FromBytes(data, size));
    } catch (const engine::Exception&) {
    }
    MessageBase m;
    m.SetByteArray(GByteArray::FromBytes(data, size));
    try {
        m.Decode();
    } catch (const engine::Exception&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    std::array<uint8_t, 30> table{};
    // The table is fixed, so it is the same in every run; the cast wraps at 256, making entry 5
    // 272 - 256 = 16.
    for (size_t i = 0; i < table.size(); ++i) table[i] = static_cast<uint8_t>(i * 53 + 7);
    GSocketDefine::SetKeyTable(table);
    // Small limits keep each run fast; the limits themselves are what is under test.
    GByteArray::SetMaxTextLength(1 << 16);
    GSocketDefine::SetMaxInflatedSize(1 << 20);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    RunReads(data, size);
    RunDecoders(data, size);
    return 0;
}
