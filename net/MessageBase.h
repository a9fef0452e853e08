#pragma once
// A message object for the scripts: a 16-bit id and a byte stream holding the payload or the
// whole packet. Encode builds a packet in the 16-byte header format with the codec's key table
// and sequence number; unlike the codec, its plain packets scramble id, sequence number and
// payload together and carry 0 as the size. Decode takes a received packet apart.
// Main thread only.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "common/IDispose.h"
#include "engine/core/ByteArray.h"
#include "engine/core/Object.h"
#include "net/IMessageBase.h"

class GByteArray;

class MessageBase : public engine::Object, public IMessageBase, public IDispose {
public:
    MessageBase();

    virtual std::string ToString() const;
    int16_t GetMessageID() const override { return _messageID; }
    void SetMessageID(int16_t value) { _messageID = value; }
    std::shared_ptr<GByteArray> GetByteArray() const override { return _byteArray; }
    // Takes the stream itself; the previous one is dropped, not disposed.
    void SetByteArray(std::shared_ptr<GByteArray> value) override { _byteArray = std::move(value); }
    void Dispose() override;
    virtual void Encode();
    virtual void Decode();

    engine::ByteArrayPtr EncryptPak(const engine::ByteArrayPtr& data, int len);
    engine::ByteArrayPtr DecryptPak(const engine::ByteArrayPtr& data, int len);

protected:
    int16_t _messageID = 0;
    std::optional<std::string> _messageType;
    int _messageLength = 0;
    int _compressedLength = 0;
    std::shared_ptr<GByteArray> _byteArray;

private:
    int CheckSum(int seed, const engine::ByteArrayPtr& data, int len);
    GByteArray& Stream() const;
};
