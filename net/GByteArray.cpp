#include "net/GByteArray.h"

#include <atomic>
#include <bit>
#include <cstring>

#include "engine/core/Exception.h"
#include "engine/core/OverflowException.h"
#include "engine/core/ThreadCachedAllocator.h"
#include "engine/text/Encoding.h"
#include "engine/text/Utf.h"

namespace {

constexpr int kInitialCapacity = 512;

std::atomic<int>& MaxTextLength() {
    static std::atomic<int> bytes{16 * 1024 * 1024};
    return bytes;
}

[[noreturn]] void NullText(const char* name) {
    throw engine::ArgumentNullException(std::string("Value cannot be null. (Parameter '") + name + "')");
}

// A decimal signed 64-bit integer: white space around, an optional sign, digits only.
int64_t ParseInt64(std::string_view s) {
    auto space = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    size_t i = 0, n = s.size();
    while (i < n && space(s[i])) ++i;
    while (n > i && space(s[n - 1])) --n;
    bool negative = false;
    if (i < n && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
    if (i >= n) throw engine::FormatException("Input string was not in a correct format.");
    uint64_t limit = negative ? uint64_t(INT64_MAX) + 1 : uint64_t(INT64_MAX);
    uint64_t v = 0;
    bool overflow = false;
    for (; i < n; ++i) {
        if (s[i] < '0' || s[i] > '9') throw engine::FormatException("Input string was not in a correct format.");
        unsigned d = unsigned(s[i] - '0');
        if (v > (limit - d) / 10) overflow = true;
        else v = v * 10 + d;
    }
    if (overflow) throw engine::OverflowException("Value was either too large or too small for an Int64.");
    return negative ? static_cast<int64_t>(0 - v) : static_cast<int64_t>(v);
}

}  // namespace

GByteArray::GByteArray() : ownStream_(std::in_place, kInitialCapacity), _memoryStream(std::shared_ptr<void>(), &*ownStream_) {}

GByteArray::GByteArray(std::shared_ptr<MemoryStream> ms) : _memoryStream(std::move(ms)) {
    if (!_memoryStream) throw engine::ArgumentNullException("Value cannot be null. (Parameter 'ms')");
    _memoryStream->SetCapacity(kInitialCapacity);
}

std::shared_ptr<GByteArray> GByteArray::FromBytes(const uint8_t* data, size_t size) {
    // Made without the link to its owner that make_shared gives engine objects: that link costs
    // four atomic operations over the stream's life, which on a packet's way wait for every
    // memory access before them. GetMemoryStream does without it.
    struct Holder {
        Holder() {}  // not value-initialised: that would clear the whole object first
        GByteArray array;
    };
    // Packets come and go one at a time on the main thread: their blocks are reused. With
    // make_shared instead, BM_PacketStreamMadeDecodedReleased takes about 76 ns a packet
    // instead of 55 (interleaved runs), and BM_OneWayManagerOverPlain's median ratio is 3% lower
    // on a busy machine (10 interleaved runs), 10-15% on a quiet one.
    auto holder = std::allocate_shared<Holder>(engine::ThreadCachedAllocator<Holder>());
    GByteArray* array = &holder->array;
    // WriteSmall grows as WriteAsBytes would; no bytes may come with no storage, nothing to copy.
    MemoryStream& s = *array->ownStream_;
    if (size) s.WriteSmall(data, size);
    s.SetPosition(0);
    return std::shared_ptr<GByteArray>(std::move(holder), array);
}

int GByteArray::GetMaxTextLength() { return MaxTextLength().load(std::memory_order_relaxed); }

void GByteArray::SetMaxTextLength(int bytes) {
    if (bytes < 0) throw engine::ArgumentOutOfRangeException("Non-negative number required. (Parameter 'bytes')");
    MaxTextLength().store(bytes, std::memory_order_relaxed);
}

std::shared_ptr<MemoryStream> GByteArray::GetMemoryStream() const {
    if (ownStream_ && _memoryStream.get() == &*ownStream_) {
        if (auto self = weak_from_this().lock()) return std::shared_ptr<MemoryStream>(self, _memoryStream.get());
        // No owner to share (a stream made by FromBytes, or one not held by a shared_ptr): the
        // stream moves out to storage of its own, which this object and the caller then share.
        _memoryStream = std::make_shared<MemoryStream>(std::move(*ownStream_));
        ownStream_.reset();
    }
    return _memoryStream;
}

void GByteArray::Disposed() { throw engine::ObjectDisposedException("Cannot access a disposed object. Object name: 'GByteArray'."); }

int GByteArray::GetBytesAvailable() const {
    auto& s = Stream();
    return static_cast<int>(s.GetLength() - s.GetPosition());
}

void GByteArray::Clear() {
    if (!_memoryStream) return;
    _memoryStream->SetLength(0);
    _memoryStream->SetPosition(0);
}

void GByteArray::Dispose() {
    if (!_memoryStream) return;
    _memoryStream->Close();
    _memoryStream.reset();
}

engine::ByteArrayPtr GByteArray::GetBuffer() const { return Stream().GetBuffer(); }
std::vector<uint8_t> GByteArray::ToArray() const { return Stream().ToArray(); }
std::span<const uint8_t> GByteArray::Content() const { return Stream().Content(); }

std::string GByteArray::ReadLongToString() { return std::to_string(ReadLong()); }

void GByteArray::WriteStringToLong(const std::optional<std::string>& v) {
    if (!v) NullText("s");
    WriteLong(ParseInt64(*v));
}

// length bytes from the position, 0xFF for each one past the end. A negative length, or one
// above the text limit, fails before anything is read or allocated.
std::vector<uint8_t> GByteArray::ReadTextBytes(int length) {
    auto& s = Stream();
    if (length == 0) length = static_cast<int32_t>(priReadBytes<uint32_t>());
    if (length < 0) throw engine::ArgumentOutOfRangeException("Non-negative number required. (Parameter 'length')");
    if (length > GetMaxTextLength())
        throw engine::ArgumentOutOfRangeException("A text length of " + std::to_string(length) + " bytes exceeds the limit of " +
                                                  std::to_string(GetMaxTextLength()) + " bytes. (Parameter 'length')");
    std::vector<uint8_t> out(static_cast<size_t>(length), 0xFF);
    int64_t have = std::max<int64_t>(0, s.GetLength() - s.GetPosition());
    size_t n = static_cast<size_t>(std::min<int64_t>(have, length));
    if (n) {
        std::memcpy(out.data(), s.Peek(n), n);
        s.Skip(n);
    }
    return out;
}

std::string GByteArray::ReadUTF(int length) {
    auto bytes = ReadTextBytes(length);
    return engine::text::Decode(bytes, engine::text::Charset::Utf8);
}

std::string GByteArray::ReadString(int length) {
    auto bytes = ReadTextBytes(length);
    return engine::text::Decode(bytes, engine::text::Charset::Gbk);
}

void GByteArray::WriteUTF(const std::optional<std::string>& value, int length) {
    if (!value) NullText("value");
    auto& s = Stream();
    auto bytes = engine::text::Encode(*value, engine::text::Charset::Utf8);
    if (length < 0) throw engine::ArgumentOutOfRangeException("Non-negative number required. (Parameter 'length')");
    if (length == 0) {
        if (bytes.size() + 1 > static_cast<size_t>(INT32_MAX)) throw engine::IOException("Stream was too long.");
        length = static_cast<int>(bytes.size() + 1);
        WriteInt32(length);
    }
    std::vector<uint8_t> field(static_cast<size_t>(length), 0);
    size_t n = std::min(bytes.size(), field.size() - 1);
    if (n) std::memcpy(field.data(), bytes.data(), n);
    s.Write(field.data(), field.size());
}

void GByteArray::WriteString(const std::optional<std::string>& value, int length) {
    if (!value) NullText("value");
    auto& s = Stream();
    std::u16string units = engine::text::ToUtf16(*value);
    if (length <= 0) {
        WriteInt32(static_cast<int32_t>(units.size()));
    } else {
        units.resize(static_cast<size_t>(length), u'\0');
    }
    auto bytes = engine::text::Encode(units, engine::text::Charset::Gbk);
    if (!bytes.empty()) s.Write(bytes.data(), bytes.size());
}

void GByteArray::WriteLuaBytes(const std::optional<std::string>& value) {
    if (!value) NullText("value");
    auto& s = Stream();
    auto bytes = engine::text::Encode(*value, engine::text::Charset::Gbk);
    if (!bytes.empty()) s.Write(bytes.data(), bytes.size());
}

void GByteArray::ReadBytes(const engine::ByteArrayPtr& bytes, int offset, int length) {
    Stream().Read(bytes, offset, length);
}

void GByteArray::ReadBytes(const std::shared_ptr<GByteArray>& bytes, int offset, int length) {
    if (!bytes) throw engine::ArgumentNullException("Value cannot be null. (Parameter 'bytes')");
    auto& src = Stream();
    auto& dst = bytes->Stream();
    int64_t remembered = dst.GetPosition();
    if (length == 0) length = GetBytesAvailable();
    if (length <= 0) return;
    if (bytes.get() == this) {
        // Source and target share one position: only the byte-by-byte steps say what happens.
        for (int i = 0; i < length; ++i) {
            dst.SetPosition(static_cast<int64_t>(offset) + i);
            int v = src.ReadByte();
            dst.WriteByte(v < 0 ? 0xFF : static_cast<uint8_t>(v));
        }
        dst.SetPosition(remembered);
        return;
    }
    dst.SetPosition(offset);  // a negative offset fails here, before anything is copied
    int64_t have = std::max<int64_t>(0, src.GetLength() - src.GetPosition());
    size_t n = static_cast<size_t>(std::min<int64_t>(have, length));
    if (n) {
        dst.WriteAsBytes(src.Peek(n), n);
        src.Skip(n);
    }
    // Bytes past this stream's end copy as 0xFF.
    static const std::vector<uint8_t> ff(4096, 0xFF);
    for (size_t left = static_cast<size_t>(length) - n; left > 0;) {
        size_t k = std::min(left, ff.size());
        dst.WriteAsBytes(ff.data(), k);
        left -= k;
    }
    dst.SetPosition(remembered);
}

void GByteArray::WriteBytes(const engine::ByteArrayPtr& bytes, int offset, int length) {
    if (length <= 0) return;
    if (!bytes) throw engine::ArgumentNullException("Value cannot be null. (Parameter 'bytes')");
    if (offset < 0) throw engine::IndexOutOfRangeException();
    auto& s = Stream();
    size_t size = bytes->Length();
    if (static_cast<size_t>(offset) >= size) return;
    size_t end = std::min<size_t>(size, static_cast<size_t>(offset) + static_cast<size_t>(length));
    s.WriteAsBytes(bytes->Data() + offset, end - offset);
}

void GByteArray::WriteBytes(const std::shared_ptr<GByteArray>& bytes, int offset, int length) {
    if (!bytes) throw engine::ArgumentNullException("Value cannot be null. (Parameter 'bytes')");
    auto copy = engine::ByteArray::Make(bytes->ToArray());
    WriteBytes(copy, offset, length);
}

void GByteArray::WriteBytes(std::span<const uint8_t> bytes) {
    if (!bytes.empty()) Stream().WriteAsBytes(bytes.data(), bytes.size());
}
