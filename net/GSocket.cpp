/*
 * Parses the address before making the client, so a bad text leaves the earlier socket in place.
 */
#include "net/GSocket.h"

#include "engine/tcp/TcpClient.h"

GSocket::GSocket() = default;
GSocket::~GSocket() = default;

void GSocket::Init() {
    ipAddress = engine::IpAddress::Parse(ip);
    socket = std::make_unique<engine::TcpClient>();
}
