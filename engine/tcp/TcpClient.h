#pragma once
// The client socket of one TCP connection over IPv4, with asynchronous connect, read and write.
// Thread-safe: every call takes the client's own lock. Completions run on the I/O threads
// without that lock held, so a completion may call the client again.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <system_error>

namespace engine {

struct TcpClientOptions {
    bool noDelay = true;
    int sendTimeoutMs = 1000;
    int receiveTimeoutMs = 1000;
    int sendBufferSize = 262144;
    int receiveBufferSize = 262144;
};

struct TcpEndpoint {
    std::string address;
    int port = 0;
};

class TcpClient {
public:
    using ConnectHandler = std::function<void(const std::error_code&)>;
    using TransferHandler = std::function<void(const std::error_code&, std::size_t)>;

    // Opens an IPv4 stream socket with the options; throws SocketException when it cannot.
    explicit TcpClient(const TcpClientOptions& options = {});
    ~TcpClient();  // closes
    TcpClient(const TcpClient&) = delete;
    TcpClient& operator=(const TcpClient&) = delete;

    // host: an IPv4 address text or a name to resolve. Every handler is called exactly once,
    // with operation_aborted for an operation that Close cut short.
    void BeginConnect(const std::string& host, int port, ConnectHandler done);
    // Up to into.size() bytes; `into` must stay valid until the handler has run.
    void BeginRead(std::span<uint8_t> into, TransferHandler done);
    // All of `data`, in order; `data` must stay valid until the handler has run. One write at a
    // time: the caller starts the next once the handler has run.
    void BeginWrite(std::span<const uint8_t> data, TransferHandler done);
    void Close() noexcept;

    bool Connected() const;
    void SetReuseAddress(bool on);
    TcpEndpoint LocalEndpoint() const;

private:
    struct State;
    std::shared_ptr<State> state_;
};

}  // namespace engine
