#pragma once
// The view of a message that the server-service interfaces pass around: its id and its stream.
#include <cstdint>
#include <memory>

class GByteArray;

class IMessageBase {
public:
    virtual ~IMessageBase() = default;
    virtual int16_t GetMessageID() const = 0;
    virtual std::shared_ptr<GByteArray> GetByteArray() const = 0;
    virtual void SetByteArray(std::shared_ptr<GByteArray> value) = 0;
};
