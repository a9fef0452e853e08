#pragma once
// The byte stream of the system: a growable run of bytes in memory with one position shared by
// every read and write. Numbers are big-endian while `endian` is exactly "BIG_ENDIAN" and
// little-endian for any other value; texts are UTF-8 (with a 32-bit length prefix or in a
// fixed field) or GBK. Reading past the end is never an error: missing bytes read as 0xFF.
//
// One thread at a time: the TCP connection fills packet streams on an I/O thread and hands
// them to the main thread, which alone touches them from then on.
#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ByteArray.h"
#include "engine/core/Object.h"
#include "net/ByteOrder.h"
#include "net/MemoryStream.h"

// The text field that selects the byte order. The order is worked out when the field is set,
// so the numbers do not compare texts. The text every new stream starts with is one shared
// constant: a stream is made for every packet received.
class EndianField {
public:
    EndianField() = default;
    EndianField(std::optional<std::string> v) { *this = std::move(v); }
    EndianField(const char* v) { *this = std::optional<std::string>(v ? std::optional<std::string>(v) : std::nullopt); }
    EndianField& operator=(std::optional<std::string> v) {
        value_ = std::move(v);
        bigText_ = false;
        big_ = value_ && *value_ == "BIG_ENDIAN";
        return *this;
    }
    EndianField& operator=(const char* v) { return *this = v ? std::optional<std::string>(v) : std::nullopt; }
    // "BIG_ENDIAN" without making or comparing a text: every new stream starts with it.
    static EndianField Big() {
        EndianField f;
        f.bigText_ = true;
        f.big_ = true;
        return f;
    }
    const std::optional<std::string>& Value() const { return bigText_ ? BigText() : value_; }
    operator const std::optional<std::string>&() const { return Value(); }
    bool IsBig() const { return big_; }
    friend bool operator==(const EndianField& a, std::string_view b) {
        const auto& v = a.Value();
        return v && *v == b;
    }

private:
    static const std::optional<std::string>& BigText() {
        static const std::optional<std::string> text(std::in_place, "BIG_ENDIAN");
        return text;
    }
    std::optional<std::string> value_;
    bool big_ = false;
    bool bigText_ = false;  // the text is BigText(), not value_
};

class GByteArray : public engine::Object {
public:
    // The texts of `endian`, "BIG_ENDIAN" and "LITTLE_ENDIAN". C++ cannot use those two names:
    // the C library defines them as macros.
    static constexpr const char* BigEndian = "BIG_ENDIAN";
    static constexpr const char* LittleEndian = "LITTLE_ENDIAN";

    EndianField endian = EndianField::Big();

    GByteArray();
    // Wraps ms itself and sets its capacity to 512 bytes; fails when it cannot take that.
    explicit GByteArray(std::shared_ptr<MemoryStream> ms);
    // A new stream holding a copy of the bytes, position 0 (for native callers).
    static std::shared_ptr<GByteArray> FromBytes(const uint8_t* data, size_t size);

    int GetLength() const { return static_cast<int>(Stream().GetLength()); }
    int GetPosition() const { return static_cast<int>(Stream().GetPosition()); }
    void SetPosition(int value) { Stream().SetPosition(value); }
    int GetBytesAvailable() const;
    void Clear();
    void Dispose();
    engine::ByteArrayPtr GetBuffer() const;
    std::vector<uint8_t> ToArray() const;
    // The stream in use; absent after Dispose. For a stream of its own, the pointer shares
    // ownership of this object; when there is no such owner to share, the stream first moves
    // out of this object to storage of its own.
    std::shared_ptr<MemoryStream> GetMemoryStream() const;
    // For native callers: the stream in use without sharing its ownership (reference counts are
    // atomic, hence dear on a packet's path); valid while this object lives and GetMemoryStream
    // is not called, nullptr after Dispose.
    MemoryStream* MemoryStreamPtr() const { return _memoryStream.get(); }

    // The numbers are inline: a message is read and written field by field.
    bool ReadBoolean() { return ReadByte() == BooleanTrue; }
    uint8_t ReadByte() { return priReadBytes<uint8_t>(); }
    int16_t ReadShort() { return static_cast<int16_t>(priReadBytes<uint16_t>()); }
    int32_t ReadInt() { return static_cast<int32_t>(priReadBytes<uint32_t>()); }
    int64_t ReadLong() { return static_cast<int64_t>(priReadBytes<uint64_t>()); }
    float ReadFloat() { return std::bit_cast<float>(priReadBytes<uint32_t>()); }
    double ReadDouble() { return std::bit_cast<double>(priReadBytes<uint64_t>()); }
    std::string ReadLongToString();
    std::string ReadUTF(int length = 0);
    std::string ReadString(int length = 0);
    void ReadBytes(const engine::ByteArrayPtr& bytes, int offset, int length);
    void ReadBytes(const std::shared_ptr<GByteArray>& bytes, int offset, int length);

    void WriteBoolean(bool value) { WriteByte(value ? BooleanTrue : BooleanFalse); }
    void WriteByte(uint8_t value) { WriteBigEndian(value); }
    void WriteShort(int16_t value) { WriteBigEndian(static_cast<uint16_t>(value)); }
    void WriteInt(int32_t value) { WriteInt32(value); }
    void WriteLong(int64_t value) { WriteBigEndian(static_cast<uint64_t>(value)); }
    void WriteFloat(float value) { WriteBigEndian(std::bit_cast<uint32_t>(value)); }
    void WriteDouble(double value) { WriteBigEndian(std::bit_cast<uint64_t>(value)); }
    void WriteStringToLong(const std::optional<std::string>& v);
    void WriteUTF(const std::optional<std::string>& value, int length = 0);
    void WriteString(const std::optional<std::string>& value, int length = 0);
    void WriteLuaBytes(const std::optional<std::string>& value);
    void WriteBytes(const engine::ByteArrayPtr& bytes, int offset, int length);
    void WriteBytes(const std::shared_ptr<GByteArray>& bytes, int offset, int length);
    // Native callers: the bytes at the position, as WriteBytes writes them.
    void WriteBytes(std::span<const uint8_t> bytes);
    // Native callers: the content, valid until the next write.
    std::span<const uint8_t> Content() const;

    // Longest text a read allocates, whether its length comes from a prefix or the caller;
    // a longer one fails as a length too large to hold. A setting: 16 MiB by default.
    static int GetMaxTextLength();
    static void SetMaxTextLength(int bytes);

private:
    static constexpr uint8_t BooleanFalse = 0;
    static constexpr uint8_t BooleanTrue = 1;

    MemoryStream& Stream() const {
        if (!_memoryStream) Disposed();
        return *_memoryStream;
    }
    [[noreturn, gnu::cold]] static void Disposed();
    // A value's bytes in the order `endian` selects, and back.
    template <class U>
    U InStreamOrder(U bits) const { return InByteOrder(bits, endian.IsBig()); }
    template <class U>
    void WriteBigEndian(U bits) {
        MemoryStream& s = Stream();
        bits = InStreamOrder(bits);
        s.WriteSmall(reinterpret_cast<const uint8_t*>(&bits), sizeof(U));
    }
    // Past the end each missing byte reads 0xFF. No call returns into the loop of a caller, so
    // that it can keep its values in registers.
    template <class U>
    U priReadBytes() {
        MemoryStream& s = Stream();
        uint8_t b[sizeof(U)];
        if (const uint8_t* p = s.Peek(sizeof(U))) [[likely]] {
            std::memcpy(b, p, sizeof(U));
            s.Skip(sizeof(U));
        } else {
            if (!s.IsOpen()) MemoryStream::Closed();
            for (auto& x : b) {
                const uint8_t* one = s.Peek(1);
                x = one ? *one : 0xFF;
                if (one) s.Skip(1);
            }
        }
        U bits;
        std::memcpy(&bits, b, sizeof(U));
        return InStreamOrder(bits);
    }
    void WriteInt32(int32_t value) { WriteBigEndian(static_cast<uint32_t>(value)); }
    std::vector<uint8_t> ReadTextBytes(int length);

    // A new byte stream keeps its memory stream inside itself, one allocation for both (a
    // stream is made for every packet received); _memoryStream then points at it without
    // owning it. A wrapped stream is owned through _memoryStream. GetMemoryStream may move the
    // stream of its own out, which changes neither the content nor the state.
    mutable std::optional<MemoryStream> ownStream_;
    mutable std::shared_ptr<MemoryStream> _memoryStream;
};
