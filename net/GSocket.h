#pragma once
// A raw IPv4 stream socket for scripts, made by Init and never connected, read, written or
// closed by the system; `port` is stored only.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/tcp/IpAddress.h"

namespace engine {
class TcpClient;
}

class GSocket : public engine::Object {
public:
    GSocket();
    ~GSocket() override;

    std::string ip;
    int32_t port = 0;

    // Parses `ip` (an IP address text, else FormatException) and makes a new socket; a second
    // Init replaces both.
    void Init();

private:
    engine::IpAddress ipAddress;
    std::unique_ptr<engine::TcpClient> socket;
};
