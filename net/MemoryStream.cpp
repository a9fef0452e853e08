/*
 * Keeps a stream's content in one of three places: bytes inside the object, a vector of its own,
 * or a shared array. data_ points at the content wherever it lies, and capacity_, not the room
 * around it, decides when a write must grow. Growth runs through Grow, SetCapacity and Allocate,
 * which moves the content to a new vector; GetBuffer turns private storage into a shared array. A
 * pointer into the content therefore holds only until a call that changes or hands out the
 * storage.
 */
#include "net/MemoryStream.h"

#include <algorithm>
#include <functional>

#include "engine/core/Exception.h"

namespace {
constexpr int64_t kMaxLength = 0x7FFFFFC7;  // the largest byte array the platform makes

[[noreturn]] void TooLong() { throw engine::IOException("Stream was too long."); }
}  // namespace

// Up to 512 bytes the content lives inside the object with room_ at 528, whatever capacity was
// asked for. Capacity 0 is still reported as 0, and the first byte written then moves the stream
// to a vector of at least 256.
MemoryStream::MemoryStream(int capacity) {
    if (capacity < 0) throw engine::ArgumentOutOfRangeException("Non-negative number required. (Parameter 'capacity')");
    if (capacity <= kInlineCapacity) {
        data_ = stale_ = inline_.data() + kSpare;
        front_ = kSpare;
        room_ = kInlineCapacity + kSpare;
        capacity_ = capacity;
    } else {
        Allocate(capacity);
    }
}

void MemoryStream::Allocate(int capacity) {
    // The new vector is filled before own_ and buffer_ are let go, since data_ may point into
    // either. If this allocation throws, the stream is unchanged.
    std::vector<uint8_t> fresh(kSpare + static_cast<size_t>(capacity) + kSpare);
    if (length_ > 0) std::memcpy(fresh.data() + kSpare, data_, static_cast<size_t>(length_));
    own_ = std::move(fresh);
    buffer_.reset();  // an array handed out before no longer belongs to the stream
    data_ = stale_ = own_.data() + kSpare;  // made zeroed
    front_ = kSpare;
    room_ = static_cast<size_t>(capacity) + kSpare;
    capacity_ = capacity;
}

MemoryStream::MemoryStream(MemoryStream&& other) noexcept
    : own_(std::move(other.own_)),
      buffer_(std::move(other.buffer_)),
      data_(other.data_),
      front_(other.front_),
      room_(other.room_),
      stale_(other.stale_),
      length_(other.length_),
      position_(other.position_),
      capacity_(other.capacity_),
      open_(other.open_),
      expandable_(other.expandable_),
      exposable_(other.exposable_) {
    // Storage in other's own object comes along: the bytes set from the content's start on.
    // A vector or a shared array stays where it is.
    const uint8_t* first = other.inline_.data();
    // data_ may point into an unrelated vector or array, and std::less_equal orders such pointers
    // where the built-in operator promises nothing.
    std::less_equal<const uint8_t*> le;
    if (data_ && le(first, data_) && le(data_, first + other.inline_.size())) {
        // stale_ can lie before data_ once DropFront has moved data_ on, so the later end counts.
        // Using the same offset in the new object keeps the copied front_ and room_ right.
        const uint8_t* set = std::max(stale_, data_ + length_);
        size_t at = static_cast<size_t>(data_ - first);
        if (set > data_) std::memcpy(inline_.data() + at, data_, static_cast<size_t>(set - data_));
        data_ = inline_.data() + at;
        stale_ = inline_.data() + (stale_ - first);
    }
    other.Close();
}

MemoryStream::MemoryStream(engine::ByteArrayPtr buffer, bool publiclyVisible) {
    if (!buffer) throw engine::ArgumentNullException("Value cannot be null. (Parameter 'buffer')");
    buffer_ = std::move(buffer);
    data_ = buffer_->Data();
    capacity_ = static_cast<int>(buffer_->Length());
    // A given array has no spare bytes: front_ stays 0 and room_ equals the capacity.
    room_ = static_cast<size_t>(capacity_);
    length_ = capacity_;
    stale_ = data_ + length_;
    expandable_ = false;
    exposable_ = publiclyVisible;
}

void MemoryStream::CheckCanHold(size_t length) const {
    CheckOpen();
    if (!expandable_ && length > static_cast<size_t>(capacity_)) throw engine::NotSupportedException("Memory stream is not expandable.");
}

void MemoryStream::Closed() { throw engine::ObjectDisposedException("Cannot access a closed Stream."); }

void MemoryStream::CheckOpen() const {
    if (!open_) Closed();
}

int MemoryStream::Read(const engine::ByteArrayPtr& buffer, int offset, int count) {
    CheckReadArguments(buffer, offset, count);
    CheckOpen();
    // A position past the end makes n negative: length 10, position 12 and count 4 give -2, so the
    // read returns 0 and leaves the position alone.
    int64_t n = std::min<int64_t>(length_ - position_, count);
    if (n <= 0) return 0;
    std::memcpy(buffer->Data() + offset, data_ + position_, static_cast<size_t>(n));
    position_ += n;
    return static_cast<int>(n);
}

int MemoryStream::ReadByte() {
    CheckOpen();
    if (position_ >= length_) return -1;
    return data_[position_++];
}

void MemoryStream::WriteByte(uint8_t value) { WriteSlow(&value, 1, true); }

void MemoryStream::BadPosition(int64_t position) const {
    if (position < 0) throw engine::ArgumentOutOfRangeException("Non-negative number required. (Parameter 'value')");
    if (!open_) Closed();
    throw engine::ArgumentOutOfRangeException("Stream length must be non-negative and less than 2^31 - 1 - origin. (Parameter 'value')");
}

void MemoryStream::Close() {
    open_ = false;
    buffer_.reset();  // holders of GetBuffer keep their array
    own_ = {};
    data_ = stale_ = nullptr;
    front_ = room_ = 0;
    capacity_ = 0;
    length_ = position_ = 0;
}

int MemoryStream::GetCapacity() const {
    CheckOpen();
    return capacity_;
}

void MemoryStream::SetCapacity(int capacity) {
    // length_ is never negative, so this also refuses negative capacities, and does so before the
    // closed check.
    if (capacity < length_) throw engine::ArgumentOutOfRangeException("capacity was less than the current size. (Parameter 'value')");
    CheckOpen();
    if (!expandable_ && capacity != capacity_) throw engine::NotSupportedException("Memory stream is not expandable.");
    // An unchanged capacity keeps a handed-out array attached. Any other value, a smaller one
    // included, goes through Allocate and detaches it.
    if (!expandable_ || capacity == capacity_) return;
    Allocate(capacity);
}

void MemoryStream::Grow(int64_t needed, bool bytewise) {
    if (needed <= capacity_) return;
    if (needed > kMaxLength) TooLong();
    // Needing 300 with capacity 256 gives 512; needing 1000 with capacity 0 gives 1000. The cap is
    // kMaxLength, and 64-bit arithmetic keeps the doubling from overflowing.
    auto step = [](int64_t need, int64_t cap) {
        int64_t c = std::max<int64_t>(need, 256);
        if (c < cap * 2) c = cap * 2;
        return std::min(c, std::max(need, kMaxLength));
    };
    int64_t cap = capacity_;
    if (!bytewise) {
        cap = step(needed, cap);
    } else {
        // Single-byte writes grow when the first byte past the storage arrives, then each time
        // the new storage fills up.
        int64_t first = std::max<int64_t>(position_ + 1, cap + 1);
        // Only the sizes are stepped through; the storage is allocated once, at the end. Writing
        // 1000 bytes at capacity 0 steps through 256, 512 and 1024, where a block write would take
        // 1000.
        cap = step(first, cap);
        while (cap < needed) cap = step(cap + 1, cap);
    }
    SetCapacity(static_cast<int>(cap));
}

void MemoryStream::WriteSlow(const uint8_t* data, size_t count, bool bytewise) {
    CheckOpen();
    int64_t end = position_ + static_cast<int64_t>(count);
    if (end > INT32_MAX) TooLong();
    if (end > length_) {
        bool gap = position_ > length_;
        if (end > capacity_) {
            if (!expandable_) throw engine::NotSupportedException("Memory stream is not expandable.");
            Grow(end, bytewise);
            gap = false;  // fresh storage is zeroed past the old length
        }
        // Storage that was not renewed may hold leftovers here. With length 4 and position 10,
        // bytes 4 to 9 are cleared before two new bytes make the length 12.
        if (gap) std::memset(data_ + length_, 0, static_cast<size_t>(position_ - length_));
        length_ = end;
    }
    if (count) std::memmove(data_ + position_, data, count);
    position_ = end;
}

void MemoryStream::Write(const uint8_t* data, size_t count) { WriteSlow(data, count, false); }

void MemoryStream::WriteAsBytes(const uint8_t* data, size_t count) { WriteSlow(data, count, true); }

void MemoryStream::SetLength(int64_t length) {
    if (length < 0 || length > INT32_MAX) throw engine::ArgumentOutOfRangeException("Stream length must be non-negative and less than 2^31 - 1 - origin. (Parameter 'value')");
    CheckOpen();
    if (length > capacity_) {
        if (!expandable_) throw engine::NotSupportedException("Memory stream is not expandable.");
        Grow(length, false);
    }
    // Added bytes must read as zero even when nothing grew. When shortening, KeepStale needs the
    // old length_: going from 100 to 40 puts stale_ at byte 100 or later, so GetBuffer still
    // carries bytes 40 to 99 over.
    if (length > length_) std::memset(data_ + length_, 0, static_cast<size_t>(length - length_));
    else KeepStale();
    length_ = length;
    if (position_ > length) position_ = length;
}

engine::ByteArrayPtr MemoryStream::GetBuffer() const {
    CheckOpen();
    if (!exposable_) throw engine::InvalidOperationException("MemoryStream's internal buffer cannot be accessed.");
    if (!buffer_) {
        // The shared array is the capacity alone, the content from its first byte.
        const size_t capacity = static_cast<size_t>(capacity_);
        // Bytes from here up to the capacity may hold anything, so both branches below supply
        // zeros for them.
        const size_t set = std::min(capacity, static_cast<size_t>(std::max(stale_, data_ + length_) - data_));
        // Without a shared array, an empty own_ means the content lies in inline_ and has to be
        // copied out. Otherwise the vector is reused, its content sliding over the front spare
        // bytes to index 0.
        if (own_.empty()) {
            std::vector<uint8_t> array(capacity);
            if (set) std::memcpy(array.data(), data_, set);
            buffer_ = engine::ByteArray::Make(std::move(array));
        } else {
            std::memmove(own_.data(), data_, set);
            std::memset(own_.data() + set, 0, capacity - set);
            own_.resize(capacity);
            buffer_ = engine::ByteArray::Make(std::move(own_));
        }
        data_ = buffer_->Data();
        stale_ = data_ + capacity;  // every byte of a shared array is set
        front_ = 0;
        room_ = capacity;
    }
    return buffer_;
}

std::vector<uint8_t> MemoryStream::ToArray() const {
    CheckOpen();
    return {data_, data_ + length_};
}

MemoryStream::Vacated MemoryStream::Regrow(size_t newLength) {
    CheckOpen();
    if (newLength > INT32_MAX) TooLong();
    if (!expandable_) throw engine::NotSupportedException("Memory stream is not expandable.");
    int64_t keepLength = length_, keepPosition = position_;
    // old keeps the vector or shared array alive, so old.src stays readable until the caller has
    // moved the content. With length_ at 0, Allocate copies nothing.
    Vacated old{std::move(own_), buffer_, data_, static_cast<size_t>(length_)};
    length_ = position_ = 0;
    try {
        Grow(static_cast<int64_t>(newLength), true);
    } catch (...) {
        // data_ still points into the vector's block, which moves back with it. buffer_ needs no
        // restoring, as Allocate drops it only after its allocation succeeded.
        own_ = std::move(old.own);
        length_ = keepLength;
        position_ = keepPosition;
        throw;
    }
    length_ = static_cast<int64_t>(newLength);
    return old;
}

void MemoryStream::DropFront(size_t count) {
    CheckOpen();
    count = std::min(count, static_cast<size_t>(length_));
    // Advancing data_ is enough while the bytes after it still cover the capacity. With room_ 528
    // and capacity 512, dropping 16 bytes copies nothing; one more would leave 511, so the content
    // slides down instead. In a shared array room_ equals the capacity, so its holders see the
    // bytes move.
    if (room_ - count >= static_cast<size_t>(capacity_)) {
        data_ += count;
        front_ += count;
        room_ -= count;
    } else {
        std::memmove(data_, data_ + count, static_cast<size_t>(length_) - count);
        // Must run before length_ shrinks, because the slide leaves old bytes behind the new end.
        KeepStale();
    }
    length_ -= static_cast<int64_t>(count);
    position_ = 0;
}
