#pragma once
// A byte buffer of fixed size, filled from any stream by block reads, whose filled part is then
// appended to a byte stream. Position is the fill mark: the bytes before it are filled.
#include <cstdint>
#include <memory>

#include "common/IDispose.h"
#include "engine/core/ByteArray.h"
#include "engine/core/Object.h"

class GByteArray;
class Stream;

class GByteBuffer : public engine::Object, public IDispose {
public:
    explicit GByteBuffer(int length);

    int GetLength() const;
    int GetPosition() const { return _position; }
    // Never above Length; a negative value stays negative.
    void SetPosition(int value);
    int GetBytesAvailable() const;
    engine::ByteArrayPtr GetBuffer() const { return _buffer; }

    // One block read of up to BytesAvailable bytes into the buffer at Position; returns the count.
    int WriteFromStream(const std::shared_ptr<Stream>& stream);
    void ReadToByteArray(const std::shared_ptr<GByteArray>& byteArray) const;
    void Clear();
    void Dispose() override;

private:
    const engine::ByteArray& Storage() const;

    engine::ByteArrayPtr _buffer;
    int _position = 0;
};
