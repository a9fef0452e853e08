#pragma once
// A failure of the socket layer, with the error code it came from.
#include <string>
#include <system_error>

#include "engine/core/Exception.h"

namespace engine {

class SocketException : public Exception {
public:
    explicit SocketException(std::error_code code) : Exception(code.message()), code_(code) {}
    const std::error_code& Code() const { return code_; }
    const char* TypeName() const override { return "SocketException"; }

private:
    std::error_code code_;
};

// The socket error's name as the phone's socket layer spells it ("ConnectionReset",
// "NotConnected", ...); "SocketError" for codes it has no name for.
std::string SocketErrorName(const std::error_code& code);

// The peer ended the stream.
bool IsEndOfStream(const std::error_code& code);

}  // namespace engine
