/*
 * Gathers stream bytes in a fixed array and appends the filled front to a byte stream.
 * WriteFromStream moves the fill mark on by the count read; ReadToByteArray copies from index 0 up
 * to the mark and leaves it there, so the mark must be reset before the next round or the same
 * bytes go out again. Once Dispose drops the array, Storage throws.
 */
#include "net/GByteBuffer.h"

#include <algorithm>

#include "engine/core/Exception.h"
#include "engine/core/OverflowException.h"
#include "net/GByteArray.h"
#include "net/Stream.h"

GByteBuffer::GByteBuffer(int length) {
    if (length < 0) throw engine::OverflowException("Arithmetic operation resulted in an overflow.");
    _buffer = engine::ByteArray::Make(static_cast<size_t>(length));
}

const engine::ByteArray& GByteBuffer::Storage() const {
    if (!_buffer) throw engine::NullReferenceException();
    return *_buffer;
}

int GByteBuffer::GetLength() const { return static_cast<int>(Storage().Length()); }

void GByteBuffer::SetPosition(int value) { _position = std::min(value, GetLength()); }

int GByteBuffer::GetBytesAvailable() const { return GetLength() - _position; }

int GByteBuffer::WriteFromStream(const std::shared_ptr<Stream>& stream) {
    if (!stream) return 0;
    // A length of 8 with the mark at 3 asks for 5 bytes. Without an array the count is 0, which
    // avoids the throw in GetLength.
    int read = stream->Read(_buffer, _position, _buffer ? GetBytesAvailable() : 0);
    _position += read;
    return read;
}

void GByteBuffer::ReadToByteArray(const std::shared_ptr<GByteArray>& byteArray) const {
    if (!byteArray || _position <= 0) return;
    byteArray->WriteBytes(_buffer, 0, _position);
}

void GByteBuffer::Clear() {
    auto& b = Storage();
    _position = 0;
    std::fill(_buffer->Data(), _buffer->Data() + b.Length(), 0);
}

void GByteBuffer::Dispose() {
    _buffer.reset();
    _position = 0;
}
