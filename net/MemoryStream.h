#pragma once
// An in-memory stream with one position, which may lie past the end. Growable streams enlarge
// their storage on demand (to the largest of the size needed, 256 bytes and twice the old
// capacity); a stream made over a given array has that fixed size.
//
// GetBuffer hands out the storage itself as a shared ByteArray, so bytes written through it
// change the content, and a holder keeps a valid array after the stream has grown
// (it then no longer belongs to the stream) or has been closed.
//
// Storage not yet handed out keeps spare bytes before and after the capacity, so that a short
// header can be put in front of the content or taken off it without moving the content (a
// packet's way through its codec); the capacity the stream reports is unchanged by them.
// Not thread-safe: one thread at a time.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <span>
#include <vector>

#include "net/Stream.h"

class MemoryStream final : public Stream {
public:
    MemoryStream() : MemoryStream(0) {}
    explicit MemoryStream(int capacity);
    // Fixed size over buffer, whose whole content is the stream's; GetBuffer is refused
    // unless publiclyVisible.
    explicit MemoryStream(engine::ByteArrayPtr buffer, bool publiclyVisible = false);
    // Takes over other's content, storage and state, a handed-out array included; other is left
    // closed. For moving a stream kept inside another object out to storage of its own.
    MemoryStream(MemoryStream&& other) noexcept;

    int Read(const engine::ByteArrayPtr& buffer, int offset, int count) override;
    int ReadByte() override;
    void WriteByte(uint8_t value) override;
    // Inline: every packet's way sets and reads them.
    int64_t GetLength() const override {
        if (!open_) Closed();
        return length_;
    }
    int64_t GetPosition() const override {
        if (!open_) Closed();
        return position_;
    }
    void SetPosition(int64_t position) override {
        if (position < 0 || !open_ || position > INT32_MAX) [[unlikely]] BadPosition(position);
        position_ = position;
    }
    void Close() override;

    // Block write at the position; the storage grows once for the whole block.
    void Write(const uint8_t* data, size_t count);
    // The same bytes, with the storage growing as a run of single-byte writes would grow it.
    void WriteAsBytes(const uint8_t* data, size_t count);
    void SetLength(int64_t length);
    int GetCapacity() const;
    void SetCapacity(int capacity);
    engine::ByteArrayPtr GetBuffer() const;
    std::vector<uint8_t> ToArray() const;
    bool IsOpen() const { return open_; }
    // What any use of a closed stream raises.
    [[noreturn, gnu::cold]] static void Closed();
    bool IsExpandable() const { return expandable_; }
    // Fails, changing nothing, when a content of `length` bytes would not fit a fixed-size stream.
    void CheckCanHold(size_t length) const;

    // For native callers: the content, valid until the next write.
    std::span<const uint8_t> Content() const {
        if (!open_) Closed();
        return {data_, static_cast<size_t>(length_)};
    }
    // count bytes at the position when all of them lie before the end, else nullptr.
    const uint8_t* Peek(size_t count) const {
        return open_ && position_ <= length_ && count <= static_cast<size_t>(length_ - position_) ? data_ + position_ : nullptr;
    }
    void Skip(size_t count) { position_ += static_cast<int64_t>(count); }
    // Takes the first `count` bytes (all, if fewer) off the content; the position becomes 0.
    void DropFront(size_t count);
    // Opens `count` bytes before the content and returns the storage, whose first `count` bytes
    // the caller then fills; the position becomes 0. A content goes through one call of
    // move(src, dst, n) (an empty one through none), so the caller can read the bytes on their
    // way: dst == src when they stay where they are (spare bytes in front took the opening),
    // else dst is src + count or fresh storage and move copies them there. The storage grows as
    // single-byte writes would.
    template <class Move>
    uint8_t* InsertFront(size_t count, Move&& move) {
        if (open_ && count <= static_cast<size_t>(capacity_ - length_)) {
            if (count <= front_) {
                if (length_) move(data_, data_, static_cast<size_t>(length_));
                data_ -= count;
                front_ -= count;
                room_ += count;
            } else if (length_) {
                move(data_, data_ + count, static_cast<size_t>(length_));
            }
            length_ += static_cast<int64_t>(count);
            position_ = 0;
            return data_;
        }
        Vacated old = Regrow(count + static_cast<size_t>(length_));
        if (old.length) move(old.src, data_ + count, old.length);
        return data_;
    }

    // Inline fast path of the number writes: room in the storage and no gap before the position.
    void WriteSmall(const uint8_t* data, size_t count) {
        if (open_ && position_ <= length_ && position_ + static_cast<int64_t>(count) <= capacity_) [[likely]] {
            std::memcpy(data_ + position_, data, count);
            position_ += static_cast<int64_t>(count);
            if (position_ > length_) length_ = position_;
            return;
        }
        WriteSlow(data, count, true);
    }

private:
    // Where the content stood before Regrow, kept alive until it has been moved.
    struct Vacated {
        std::vector<uint8_t> own;
        engine::ByteArrayPtr shared;
        const uint8_t* src;
        size_t length;
    };
    // New storage for a content of newLength bytes, which the caller lays in: nothing is copied
    // over. Length and position are as after that; growth as single-byte writes would grow.
    Vacated Regrow(size_t newLength);
    void CheckOpen() const;
    // What SetPosition raises for a position it refuses, in the order of its checks.
    [[noreturn, gnu::cold]] void BadPosition(int64_t position) const;
    // Storage of its own for capacity bytes, with the spare bytes at both ends.
    void Allocate(int capacity);
    void Grow(int64_t needed, bool bytewise);
    void WriteSlow(const uint8_t* data, size_t count, bool bytewise);

    // The storage, private until GetBuffer first hands it out as a shared array (made on
    // demand: most streams never hand theirs out). A stream made with the capacity of a new
    // byte stream or less starts in bytes of its own object, one allocation fewer per packet.
    static constexpr int kInlineCapacity = 512;
    static constexpr size_t kSpare = 16;  // at each end of storage of the stream's own
    std::array<uint8_t, kSpare + kInlineCapacity + kSpare> inline_;  // only the bytes in use are set
    mutable std::vector<uint8_t> own_;
    mutable engine::ByteArrayPtr buffer_;
    mutable uint8_t* data_ = nullptr;  // the content's first byte
    // Storage bytes before data_, and from data_ on; room_ >= capacity_ always.
    mutable size_t front_ = 0;
    mutable size_t room_ = 0;
    // Storage of the stream's own is not cleared when made: past the content, bytes up to
    // stale_ are left over from a longer content and those beyond read as zero, which GetBuffer
    // makes true when it hands the storage out. Only what shortens the content moves it.
    mutable uint8_t* stale_ = nullptr;
    void KeepStale() { stale_ = std::max(stale_, data_ + length_); }
    int64_t length_ = 0;
    int64_t position_ = 0;
    int capacity_ = 0;
    bool open_ = true;
    bool expandable_ = true;
    bool exposable_ = true;
};
