#pragma once
// A byte stream as the platform offers it: block reads into a byte array, single-byte reads
// and writes, position, length and close. MemoryStream is the one kind this system makes;
// GByteBuffer reads from any kind.
#include <cstdint>
#include <memory>

#include "engine/core/ByteArray.h"
#include "engine/core/Object.h"

class Stream : public engine::Object {
public:
    // Copies up to count bytes into buffer from offset on, returns the count (0 at the end).
    // A missing buffer, a negative offset or count, or a range outside the buffer is an error.
    virtual int Read(const engine::ByteArrayPtr& buffer, int offset, int count) = 0;
    virtual int ReadByte() = 0;  // 0..255, -1 at the end
    virtual void WriteByte(uint8_t value) = 0;
    virtual int64_t GetLength() const = 0;
    virtual int64_t GetPosition() const = 0;
    virtual void SetPosition(int64_t position) = 0;
    virtual void Close() = 0;

protected:
    // The argument checks every block read makes before it touches anything.
    static void CheckReadArguments(const engine::ByteArrayPtr& buffer, int offset, int count);
};
