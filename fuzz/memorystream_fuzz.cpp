// Runs arbitrary sequences of writes, cuts, headers put on and taken off, growth and hand-outs
// on two memory streams: one whose storage stays its own (spare bytes at its ends in use) and
// one whose storage is handed out after every step (its content moved instead). Both must
// agree with each other and with a plain vector model after every step, and a handed-out array
// must hold the content from its first byte. Now and then the first stream is moved into a
// new one, which must go on as if it had stayed put.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "engine/core/Exception.h"
#include "net/MemoryStream.h"

namespace {

using Bytes = std::vector<uint8_t>;

void Check(bool ok) {
    if (!ok) std::abort();
}

// What one step does to a stream; throws as the stream does.
void Apply(MemoryStream& ms, uint8_t op, uint8_t a, uint8_t v) {
    switch (op % 9) {
        case 0: ms.WriteByte(v); break;
        case 1: {
            Bytes b(a, v);
            ms.Write(b.data(), b.size());
            break;
        }
        case 2: {
            Bytes b(a, v);
            ms.WriteAsBytes(b.data(), b.size());
            break;
        }
        case 3: ms.SetLength(int64_t(a) * 8); break;
        case 4: ms.SetPosition(int64_t(a) * 4); break;
        case 5: ms.SetCapacity(int(a) * 8); break;
        case 6: {
            size_t k = a % 40;
            uint8_t* p = ms.InsertFront(k, [](const uint8_t* src, uint8_t* dst, size_t n) {
                if (dst != src) std::memmove(dst, src, n);
            });
            if (k) std::memset(p, v, k);
            break;
        }
        case 7: ms.DropFront(a % 40); break;
        case 8: ms.ReadByte(); break;
    }
}

// The same step on the model: content and position.
void Model(Bytes& content, int64_t& position, uint8_t op, uint8_t a, uint8_t v) {
    auto write = [&](size_t n) {
        if (position > int64_t(content.size())) content.resize(size_t(position), 0);
        size_t end = size_t(position) + n;
        if (end > content.size()) content.resize(end);
        if (n) std::memset(content.data() + position, v, n);
        position = int64_t(end);
    };
    switch (op % 9) {
        case 0: write(1); break;
        case 1:
        case 2: write(a); break;
        case 3:
            content.resize(size_t(a) * 8, 0);
            position = std::min<int64_t>(position, int64_t(content.size()));
            break;
        case 4: position = int64_t(a) * 4; break;
        case 5: break;
        case 6:
            content.insert(content.begin(), a % 40, v);
            position = 0;
            break;
        case 7:
            content.erase(content.begin(), content.begin() + std::min<size_t>(a % 40, content.size()));
            position = 0;
            break;
        case 8:
            if (position < int64_t(content.size())) ++position;
            break;
    }
}

void CheckArray(MemoryStream& ms, const Bytes& content) {
    auto array = ms.GetBuffer();
    Check(array->Length() == size_t(ms.GetCapacity()));
    Check(content.empty() || std::memcmp(array->Data(), content.data(), content.size()) == 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const int capacity = data[0] % 2 ? 0 : 512;  // growing from nothing, or inside the object
    auto ownStream = std::make_unique<MemoryStream>(capacity);
    MemoryStream shared(capacity);
    shared.GetBuffer();
    Bytes content;
    int64_t position = 0;
    for (size_t i = 1; i + 2 < size && i < 3 * 200; i += 3) {
        const uint8_t op = data[i], a = data[i + 1], v = data[i + 2];
        if (op % 32 == 30) ownStream = std::make_unique<MemoryStream>(std::move(*ownStream));
        MemoryStream& own = *ownStream;
        bool ownFailed = false, sharedFailed = false;
        try {
            Apply(own, op, a, v);
        } catch (const engine::Exception&) {
            ownFailed = true;
        }
        try {
            Apply(shared, op, a, v);
        } catch (const engine::Exception&) {
            sharedFailed = true;
        }
        Check(ownFailed == sharedFailed);
        if (!ownFailed) Model(content, position, op, a, v);
        Check(own.ToArray() == content && shared.ToArray() == content);
        Check(own.GetPosition() == position && shared.GetPosition() == position);
        Check(own.GetCapacity() == shared.GetCapacity());
        CheckArray(shared, content);  // keeps its storage handed out
        if (op % 16 == 15) CheckArray(own, content);
    }
    CheckArray(*ownStream, content);
    return 0;
}
