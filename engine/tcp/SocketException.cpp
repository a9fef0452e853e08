/*
 * Translates error codes into fixed names and recognises the end of a stream. The order of tests
 * matters: asio's special conditions come first, then the category test, and only system codes
 * reach the errno switch.
 */
#include "engine/tcp/SocketException.h"

#include <asio/error.hpp>
#include <cerrno>

namespace engine {

std::string SocketErrorName(const std::error_code& code) {
    if (!code) return "Success";
    // The eof code belongs to asio's own misc category, so the category test below would turn it
    // into "SocketError" if it ran first.
    if (code == asio::error::eof) return "Shutdown";
    if (code == asio::error::operation_aborted) return "OperationAborted";
    // An errno number has meaning only in the system category; a resolver failure such as
    // host_not_found stops here as "SocketError".
    if (code.category() != std::system_category() && code.category() != asio::system_category()) return "SocketError";
    switch (code.value()) {
        case ECONNRESET: return "ConnectionReset";
        case ECONNABORTED: return "ConnectionAborted";
        case ECONNREFUSED: return "ConnectionRefused";
        case ENOTCONN: return "NotConnected";
        case EPIPE: return "Shutdown";
        case ETIMEDOUT: return "TimedOut";
        case EHOSTUNREACH: return "HostUnreachable";
        case ENETUNREACH: return "NetworkUnreachable";
        case ENETDOWN: return "NetworkDown";
        case EADDRINUSE: return "AddressAlreadyInUse";
        case EADDRNOTAVAIL: return "AddressNotAvailable";
        case EINVAL: return "InvalidArgument";
        // TcpClient throws EBADF's equivalent, bad_descriptor, when an operation starts after
        // Close, so that case is named "NotSocket".
        case EBADF:
        case ENOTSOCK: return "NotSocket";
        case EWOULDBLOCK: return "WouldBlock";
        case EINPROGRESS: return "InProgress";
        case EALREADY: return "AlreadyInProgress";
        case EISCONN: return "IsConnected";
        case ENOBUFS: return "NoBufferSpaceAvailable";
        case EMSGSIZE: return "MessageSize";
        case EINTR: return "Interrupted";
        default: return "SocketError";
    }
}

bool IsEndOfStream(const std::error_code& code) { return code == asio::error::eof; }

}  // namespace engine
