#include "net/MemoryStream.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

// A stream made in memory full of junk, as the heap may hand it out: what the stream does not
// clear itself must never show.
class JunkStream {
public:
    explicit JunkStream(int capacity) {
        std::memset(raw_, 0xA5, sizeof raw_);
        stream_ = std::construct_at(reinterpret_cast<MemoryStream*>(raw_), capacity);
    }
    ~JunkStream() { std::destroy_at(stream_); }
    JunkStream(const JunkStream&) = delete;
    JunkStream& operator=(const JunkStream&) = delete;
    MemoryStream& operator*() { return *stream_; }

private:
    alignas(MemoryStream) unsigned char raw_[sizeof(MemoryStream)];
    MemoryStream* stream_;
};

void Fill(MemoryStream& ms, size_t count, uint8_t value) {
    Bytes b(count, value);
    ms.Write(b.data(), b.size());
}

// The bytes of the handed-out array past the content: zeros where nothing was ever written,
// the old bytes where a longer content was cut short (as the storage itself would keep them).
TEST(MemoryStream, HandedOutStoragePastTheContent) {
    struct Case {
        const char* what;
        int capacity;
        std::function<void(MemoryStream&)> steps;
        Bytes content;
        size_t staleFrom, staleTo;  // bytes of 7 left past the content
    };
    const std::vector<Case> cases = {
        {"fresh", 512, [](MemoryStream&) {}, {}, 0, 0},
        {"written", 512, [](MemoryStream& m) { Fill(m, 10, 7); }, Bytes(10, 7), 0, 0},
        {"gap before a write", 512, [](MemoryStream& m) { m.SetPosition(20); Fill(m, 1, 7); },
         [] { Bytes b(21, 0); b[20] = 7; return b; }(), 0, 0},
        {"cut short", 512, [](MemoryStream& m) { Fill(m, 100, 7); m.SetLength(10); }, Bytes(10, 7), 10, 100},
        {"cut short, then longer", 512, [](MemoryStream& m) { Fill(m, 100, 7); m.SetLength(10); m.SetLength(50); },
         [] { Bytes b(50, 0); std::fill(b.begin(), b.begin() + 10, 7); return b; }(), 50, 100},
        {"header off without a move", 512, [](MemoryStream& m) { Fill(m, 40, 7); m.DropFront(16); }, Bytes(24, 7), 0, 0},
        {"grown", 0, [](MemoryStream& m) { Fill(m, 300, 7); m.SetLength(5); }, Bytes(5, 7), 5, 300},
        {"own storage", 2000, [](MemoryStream& m) { Fill(m, 10, 7); }, Bytes(10, 7), 0, 0},
        {"header in front", 512, [](MemoryStream& m) {
             Fill(m, 30, 7);
             uint8_t* p = m.InsertFront(16, [](const uint8_t* src, uint8_t* dst, size_t n) {
                 if (dst != src) std::memmove(dst, src, n);
             });
             std::memset(p, 7, 16);
         }, Bytes(46, 7), 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        JunkStream js(c.capacity);
        MemoryStream& ms = *js;
        c.steps(ms);
        ASSERT_EQ(ms.ToArray(), c.content);
        auto array = ms.GetBuffer();
        ASSERT_EQ(array->Length(), size_t(ms.GetCapacity()));
        Bytes want(array->Length(), 0);
        std::copy(c.content.begin(), c.content.end(), want.begin());
        std::fill(want.begin() + c.staleFrom, want.begin() + c.staleTo, 7);
        EXPECT_EQ(Bytes(array->Data(), array->Data() + array->Length()), want);
    }
}

}  // namespace
