#include "net/MemoryStream.h"

#include <gtest/gtest.h>

#include "engine/core/Exception.h"

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

// A stream made in memory full of junk, as the heap may hand it out: what the stream does not
// clear itself must never show.
class JunkStream {
public:
    template <class... Args>
    explicit JunkStream(Args&&... args) {
        std::memset(raw_, 0xA5, sizeof raw_);
        stream_ = std::construct_at(reinterpret_cast<MemoryStream*>(raw_), std::forward<Args>(args)...);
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

Bytes HandedOut(const MemoryStream& ms) {
    auto array = ms.GetBuffer();
    return Bytes(array->Data(), array->Data() + array->Length());
}

void InsertHeader(MemoryStream& m) {
    uint8_t* p = m.InsertFront(16, [](const uint8_t* src, uint8_t* dst, size_t n) {
        if (dst != src) std::memmove(dst, src, n);
    });
    std::memset(p, 3, 16);
}

// A stream moved out of the object that held it is the same stream: content, position,
// capacity, the bytes left past a cut and an array handed out before all come along, and it
// goes on as its twin that stayed put; the stream left behind is closed.
TEST(MemoryStream, MovedStreamGoesOnAsItsTwin) {
    struct Case {
        const char* what;
        int capacity;
        std::function<void(MemoryStream&)> steps;
    };
    const std::vector<Case> cases = {
        {"fresh", 512, [](MemoryStream&) {}},
        {"written, position inside", 512, [](MemoryStream& m) { Fill(m, 40, 7); m.SetPosition(5); }},
        {"cut short", 512, [](MemoryStream& m) { Fill(m, 100, 7); m.SetLength(10); }},
        {"header off", 512, [](MemoryStream& m) { Fill(m, 40, 7); m.DropFront(16); }},
        {"header on", 512, [](MemoryStream& m) { Fill(m, 30, 7); InsertHeader(m); }},
        {"header off, cut, header on", 512, [](MemoryStream& m) { Fill(m, 60, 7); m.DropFront(16); m.SetLength(4); InsertHeader(m); }},
        {"grown past its own bytes", 512, [](MemoryStream& m) { Fill(m, 700, 7); m.SetLength(20); }},
        {"own storage", 2000, [](MemoryStream& m) { Fill(m, 10, 7); }},
        {"capacity 0", 0, [](MemoryStream&) {}},
    };
    for (bool handedOut : {false, true}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (handedOut ? ", storage handed out" : ""));
            JunkStream source(c.capacity), twin(c.capacity);
            c.steps(*source);
            c.steps(*twin);
            engine::ByteArrayPtr array = handedOut ? (*source).GetBuffer() : nullptr;
            if (handedOut) (*twin).GetBuffer();
            JunkStream moved(std::move(*source));
            MemoryStream& m = *moved;
            EXPECT_THROW((*source).GetLength(), engine::ObjectDisposedException);
            EXPECT_EQ(m.ToArray(), (*twin).ToArray());
            EXPECT_EQ(m.GetPosition(), (*twin).GetPosition());
            EXPECT_EQ(m.GetCapacity(), (*twin).GetCapacity());
            if (array && m.GetLength() > 0) {
                uint8_t was = std::exchange(array->Data()[0], 9);  // the array handed out is still the storage
                EXPECT_EQ(m.ToArray()[0], 9);
                array->Data()[0] = was;
            }
            for (MemoryStream* s : {&m, &*twin}) {
                InsertHeader(*s);
                s->DropFront(16);
                s->SetPosition(s->GetLength());
                Fill(*s, 50, 8);
            }
            EXPECT_EQ(m.ToArray(), (*twin).ToArray());
            EXPECT_EQ(HandedOut(m), HandedOut(*twin));
        }
    }
}

}  // namespace
