/*
 * Drives one socket through asio, with the mutable parts in a State that the client and its
 * pending operations share. Begin calls check `closed` and start the operation under the mutex;
 * its completion runs on the I/O thread, takes the mutex again if it must look at `closed` or
 * start another step, and releases it before the handler runs. Close sets `closed` first and then
 * cancels, so a completion that was already queued cannot start new work. After Close the client
 * cannot be opened again.
 */
#include "engine/tcp/TcpClient.h"

#include <sys/socket.h>
#include <sys/time.h>

#include <asio/connect.hpp>
#include <asio/ip/tcp.hpp>
#include <atomic>
#include <mutex>

#include "engine/tcp/SocketException.h"
#include "engine/tcp/TcpIoThreads.h"

namespace engine {

using asio::ip::tcp;

// Held by the client and by every pending operation, so a completion that arrives after the
// client is gone still finds its socket.
struct TcpClient::State {
    // Declared first so that it is destroyed last: the socket and resolver below use its context
    // in their own destructors.
    std::shared_ptr<TcpIoThreads> io = TcpIoThreads::Shared();
    std::mutex mutex;
    tcp::socket socket{io->Context()};
    tcp::resolver resolver{io->Context()};
    bool closed = false;
    // Atomic because Connected reads it without the mutex; the writes happen under the mutex,
    // together with the check of `closed`.
    std::atomic<bool> connected{false};

    // Each step of a write that the kernel took only in part; under the lock.
    void WriteSome(std::shared_ptr<State> self, std::span<const uint8_t> rest, std::size_t done,
                   std::shared_ptr<TransferHandler> handler) {
        // `done` counts the bytes of earlier steps. For 10 bytes of which the kernel takes 4, the
        // next step gets the remaining 6 with done = 4, and the handler finally sees 10. After an
        // error it sees the bytes sent so far.
        socket.async_write_some(asio::buffer(rest.data(), rest.size()),
                                [self, rest, done, handler](const std::error_code& ec, std::size_t n) {
                                    std::size_t total = done + n;
                                    if (!ec && n < rest.size()) {
                                        {
                                            // The inner block ends the lock before the handler is
                                            // called: the mutex is not recursive, and a handler
                                            // that calls the client again would deadlock.
                                            std::lock_guard lock(self->mutex);
                                            if (!self->closed) {
                                                self->WriteSome(self, rest.subspan(n), total, handler);
                                                return;
                                            }
                                        }
                                        (*handler)(asio::error::operation_aborted, total);
                                        return;
                                    }
                                    (*handler)(ec, total);
                                });
    }

    // Both callers hold the mutex while the operation is started; the completion takes it for
    // itself.
    void ConnectTo(std::shared_ptr<State> self, const tcp::endpoint& to, ConnectHandler done) {
        socket.async_connect(to, [self, done = std::move(done)](const std::error_code& ec) {
            std::error_code result = ec;
            {
                std::lock_guard lock(self->mutex);
                // Close may run after the connection succeeded but before this completion does.
                // The result then becomes operation_aborted, and `connected` must stay false.
                if (self->closed) {
                    result = asio::error::operation_aborted;
                } else if (!ec) {
                    self->connected = true;
                }
            }
            done(result);
        });
    }
};

namespace {
void SetTimeout(tcp::socket& s, int option, int ms) {
    // Splits milliseconds into seconds and microseconds: 1500 gives 1 s and 500000 µs.
    timeval tv{ms / 1000, (ms % 1000) * 1000};
    if (::setsockopt(s.native_handle(), SOL_SOCKET, option, &tv, sizeof tv) != 0) {
        throw SocketException(std::error_code(errno, std::system_category()));
    }
}

void Check(const std::error_code& ec) {
    if (ec) throw SocketException(ec);
}
}  // namespace

// When a step throws, the destructor does not run, but releasing state_ destroys the socket and so
// closes its descriptor.
TcpClient::TcpClient(const TcpClientOptions& options) : state_(std::make_shared<State>()) {
    std::error_code ec;
    auto& s = state_->socket;
    s.open(tcp::v4(), ec);
    Check(ec);
    s.set_option(tcp::no_delay(options.noDelay), ec);
    Check(ec);
    s.set_option(asio::socket_base::send_buffer_size(options.sendBufferSize), ec);
    Check(ec);
    s.set_option(asio::socket_base::receive_buffer_size(options.receiveBufferSize), ec);
    Check(ec);
    SetTimeout(s, SO_SNDTIMEO, options.sendTimeoutMs);
    SetTimeout(s, SO_RCVTIMEO, options.receiveTimeoutMs);
}

// Pending operations keep State alive past this point, so their handlers may still run after the
// client is gone.
TcpClient::~TcpClient() { Close(); }

void TcpClient::BeginConnect(const std::string& host, int port, ConnectHandler done) {
    std::lock_guard lock(state_->mutex);
    // A closed client is reported by this throw, and `done` is then not called.
    if (state_->closed) throw SocketException(asio::error::bad_descriptor);
    std::error_code ec;
    // An IPv4 literal skips the resolver; other text, an IPv6 literal included, goes on to the
    // name lookup, which is limited to IPv4.
    auto address = asio::ip::make_address_v4(host, ec);
    if (!ec) {
        state_->ConnectTo(state_, tcp::endpoint(address, static_cast<uint16_t>(port)), std::move(done));
        return;
    }
    state_->resolver.async_resolve(
        tcp::v4(), host, std::to_string(port),
        [self = state_, done = std::move(done)](const std::error_code& ec, tcp::resolver::results_type results) {
            if (ec || results.empty()) {
                done(ec ? ec : asio::error::host_not_found);
                return;
            }
            {
                // Close can come between the lookup's end and this completion, so `closed` is
                // checked again before a connect starts. Just the first resolved address is tried.
                std::lock_guard lock(self->mutex);
                if (!self->closed) {
                    self->ConnectTo(self, results.begin()->endpoint(), done);
                    return;
                }
            }
            done(asio::error::operation_aborted);
        });
}

// The end of the peer's stream arrives as asio's eof error, which IsEndOfStream recognises.
void TcpClient::BeginRead(std::span<uint8_t> into, TransferHandler done) {
    std::lock_guard lock(state_->mutex);
    if (state_->closed) throw SocketException(asio::error::bad_descriptor);
    state_->socket.async_read_some(asio::buffer(into.data(), into.size()),
                                   [self = state_, done = std::move(done)](const std::error_code& ec, std::size_t n) {
                                       done(ec, n);
                                   });
}

void TcpClient::BeginWrite(std::span<const uint8_t> data, TransferHandler done) {
    std::lock_guard lock(state_->mutex);
    if (state_->closed) throw SocketException(asio::error::bad_descriptor);
    // The handler sits in a shared_ptr so that each partial step copies a pointer and not the
    // function with its captures.
    state_->WriteSome(state_, data, 0, std::make_shared<TransferHandler>(std::move(done)));
}

// Repeated calls do nothing, which lets the destructor call it after an explicit Close.
void TcpClient::Close() noexcept {
    std::lock_guard lock(state_->mutex);
    if (state_->closed) return;
    state_->closed = true;
    state_->connected = false;
    state_->resolver.cancel();
    std::error_code ignored;
    // Closing also cancels outstanding reads, writes and connects, which complete with
    // operation_aborted. The error goes into `ignored` because this method must not throw.
    state_->socket.close(ignored);
}

bool TcpClient::Connected() const { return state_->connected; }

void TcpClient::SetReuseAddress(bool on) {
    std::lock_guard lock(state_->mutex);
    std::error_code ec;
    state_->socket.set_option(asio::socket_base::reuse_address(on), ec);
    Check(ec);
}

// There is no check of `closed` here: on a closed socket asio returns an error, which Check raises
// as SocketException.
TcpEndpoint TcpClient::LocalEndpoint() const {
    std::lock_guard lock(state_->mutex);
    std::error_code ec;
    auto ep = state_->socket.local_endpoint(ec);
    Check(ec);
    return {ep.address().to_string(), ep.port()};
}

}  // namespace engine
