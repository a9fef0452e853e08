/*
 * A TCP server on the loopback address for client tests, run by one thread of its own. Calls that
 * act on a connection are posted to that thread and reach the newest session, whose Queue and Pump
 * send buffers one after another. In the other direction Accept starts Read for each client, which
 * stores what arrives and, with echo on, passes it to EchoFrom. Results go back to test threads
 * through counters and bytes guarded by a mutex, with a condition variable for the waits.
 */
#include "tests/support/TcpTestServer.h"

#include <asio/connect.hpp>
#include <asio/executor_work_guard.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/post.hpp>
#include <asio/write.hpp>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace qmtest {

using asio::ip::tcp;

namespace {
// Header layout, as Packet writes it: bytes 0-1 a fixed value, 2-5 the body length, 12-13 the
// message id, 14-15 the sequence number, all big-endian; 6-11 stay zero. The length does not count
// the header.
constexpr size_t kHeader = 16;

// Bytes 00 00 01 02 give 258. A length with its top bit set comes out negative, which callers must
// test before converting it to size_t.
int32_t BodyLength(const uint8_t* header) {
    return static_cast<int32_t>((uint32_t(header[2]) << 24) | (uint32_t(header[3]) << 16) | (uint32_t(header[4]) << 8) |
                                uint32_t(header[5]));
}

// One accepted client; touched only on the server thread.
struct Session : std::enable_shared_from_this<Session> {
    // Sessions must be owned by a shared_ptr, since the write callbacks use shared_from_this to
    // keep them alive.
    explicit Session(tcp::socket s) : socket(std::move(s)) {}
    tcp::socket socket;
    std::array<uint8_t, 65536> buffer{};
    Bytes pending;  // received bytes not yet echoed
    // The front buffer is the one being written and must stay in place until its write ends;
    // push_back on a deque does not move it.
    std::deque<Bytes> outbox;
    bool writing = false;
    bool closeWhenSent = false;
    bool resetOnClose = false;

    void Queue(Bytes bytes) {
        outbox.push_back(std::move(bytes));
        Pump();
    }
    void Pump() {
        // One write at a time: overlapping async_write calls on one socket could mix their bytes.
        // The running write's callback calls Pump again for whatever was queued meanwhile.
        if (writing) return;
        if (outbox.empty()) {
            if (closeWhenSent) Close();
            return;
        }
        writing = true;
        asio::async_write(socket, asio::buffer(outbox.front()), [self = shared_from_this()](std::error_code ec, size_t) {
            self->writing = false;
            self->outbox.pop_front();
            if (ec) {
                self->outbox.clear();
                return;
            }
            self->Pump();
        });
    }
    // A flood: packets made a chunk at a time, the next chunk once the socket took the last.
    void Flood(size_t next, size_t count, size_t body, std::function<void(size_t)> written) {
        if (next == count) return;
        constexpr size_t kChunk = 64 * 1024;
        auto chunk = std::make_shared<Bytes>();
        size_t end = next;
        // Packets go in whole, so a chunk may pass 64 KiB: with a body of 100 each packet is 116
        // bytes, and 565 of them make 65540.
        for (; end < count && chunk->size() < kChunk; ++end) {
            Bytes p = TcpTestServer::Packet(1, Bytes(body), int16_t(end % 10000));
            // The first four body bytes carry the packet's index, big-endian, so packet 258 starts
            // 00 00 01 02. The sequence number above wraps at 10000 to fit its 16 bits.
            for (size_t i = 0; i < 4 && i < body; ++i) p[kHeader + i] = uint8_t(end >> (24 - 8 * i));
            chunk->insert(chunk->end(), p.begin(), p.end());
        }
        // The callback holds the chunk, because the buffer passed to async_write must live until
        // the write ends.
        asio::async_write(socket, asio::buffer(*chunk),
                          [self = shared_from_this(), chunk, end, count, body, written](std::error_code ec, size_t n) {
                              if (ec) return;
                              written(n);
                              self->Flood(end, count, body, written);
                          });
    }
    // Errors are ignored because the client may have left already or the session may have been
    // closed before.
    void Close() {
        std::error_code ignored;
        // A zero linger time makes the close a reset, with no orderly end before it.
        if (resetOnClose) socket.set_option(asio::socket_base::linger(true, 0), ignored);
        else socket.shutdown(tcp::socket::shutdown_both, ignored);
        socket.close(ignored);
    }
};
}  // namespace

// The condition is tested before the deadline, so even a zero timeout gives one poll and one test.
// Both functions run on the calling thread.
bool WaitUntil(const std::function<bool()>& done, const std::function<void()>& poll, std::chrono::milliseconds timeout) {
    auto until = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        if (poll) poll();
        if (done()) return true;
        if (std::chrono::steady_clock::now() > until) return false;
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
}

// Values wrap at 256: Body(4, 254) is 254, 255, 0, 1.
Bytes Body(size_t n, uint8_t first) {
    Bytes b(n);
    for (size_t i = 0; i < n; ++i) b[i] = uint8_t(first + i);
    return b;
}

::testing::AssertionResult InOrder(const std::vector<std::string>& messages, const std::vector<std::string>& expected) {
    // Index of the next expected entry. Other messages may lie between matches, and one message
    // satisfies at most one entry: a, x, open:1 matches the expected a, open*.
    size_t at = 0;
    for (auto& m : messages) {
        if (at == expected.size()) break;
        const std::string& want = expected[at];
        bool prefix = !want.empty() && want.back() == '*';
        if (prefix ? m.rfind(want.substr(0, want.size() - 1), 0) == 0 : m == want) ++at;
    }
    if (at == expected.size()) return ::testing::AssertionSuccess();
    auto failure = ::testing::AssertionFailure() << "missing \"" << expected[at] << "\" in:";
    for (auto& m : messages) failure << "\n  " << m;
    return failure;
}

// The context comes first so that it is destroyed after the sockets that use it. The mutex guards
// clientCount, received and floodWritten; sessions and echo need no lock because they are used on
// the server thread.
struct TcpTestServer::Impl {
    asio::io_context context{1};
    // Keeps run() from returning while nothing is pending, as on a stalling server, which starts
    // no accept.
    asio::executor_work_guard<asio::io_context::executor_type> work = asio::make_work_guard(context);
    tcp::acceptor acceptor{context};
    tcp::socket filler{context};  // fills the backlog of a stalling server
    // Newest last. Closed sessions stay in the list until the server ends.
    std::vector<std::shared_ptr<Session>> sessions;
    bool echo = false;  // server thread
    int port = 0;

    mutable std::mutex mutex;
    mutable std::condition_variable changed;
    size_t clientCount = 0;
    Bytes received;
    size_t floodWritten = 0;

    std::thread thread;

    void Accept() {
        acceptor.async_accept([this](std::error_code ec, tcp::socket s) {
            if (ec) return;
            std::error_code ignored;
            // Without this the system may hold back small writes and join them, which would defeat
            // Split::SingleBytes.
            s.set_option(tcp::no_delay(true), ignored);
            auto session = std::make_shared<Session>(std::move(s));
            // Work posted by a test once WaitForClients returns runs after this handler, so it
            // finds the new session here.
            sessions.push_back(session);
            {
                std::lock_guard lock(mutex);
                ++clientCount;
            }
            changed.notify_all();
            Read(session);
            Accept();
        });
    }

    void Read(const std::shared_ptr<Session>& session) {
        // The callback holds the session, and with it the buffer being read into. The next read
        // starts only after the bytes have been stored and echoed, so they are not overwritten too
        // early.
        session->socket.async_read_some(asio::buffer(session->buffer), [this, session](std::error_code ec, size_t n) {
            if (ec) return;
            {
                std::lock_guard lock(mutex);
                received.insert(received.end(), session->buffer.begin(), session->buffer.begin() + n);
            }
            changed.notify_all();
            if (echo) EchoFrom(*session, n);
            Read(session);
        });
    }

    // Echoes complete packets only. With a body length of 4, 10 bytes and then another 10 send
    // nothing on the first call and all 20 on the second.
    void EchoFrom(Session& s, size_t n) {
        s.pending.insert(s.pending.end(), s.buffer.begin(), s.buffer.begin() + n);
        size_t at = 0;
        Bytes out;
        while (s.pending.size() - at >= kHeader) {
            int32_t length = BodyLength(&s.pending[at]);
            // With a bad length the start of the next packet cannot be found, so the connection is
            // closed.
            if (length < 0) {
                s.Close();
                return;
            }
            if (s.pending.size() - at - kHeader < size_t(length)) break;
            size_t end = at + kHeader + size_t(length);
            size_t first = out.size();
            out.insert(out.end(), s.pending.begin() + at, s.pending.begin() + end);
            // Bytes 8-11 of the header are zeroed in the reply; the rest goes back unchanged.
            std::fill(out.begin() + first + 8, out.begin() + first + 12, 0);
            at = end;
        }
        s.pending.erase(s.pending.begin(), s.pending.begin() + at);
        if (!out.empty()) s.Queue(std::move(out));
    }

    // Runs fn on the server thread, in call order.
    template <class F>
    void Post(F fn) {
        asio::post(context, std::move(fn));
    }
    template <class F>
    void ToNewest(F fn) {
        Post([this, fn = std::move(fn)]() mutable {
            // Without a client the call does nothing, so tests wait for the connection before they
            // write.
            if (!sessions.empty()) fn(*sessions.back());
        });
    }
};

TcpTestServer::TcpTestServer(Behaviour behaviour) : impl_(std::make_unique<Impl>()) {
    auto& a = impl_->acceptor;
    tcp::endpoint local(asio::ip::make_address_v4("127.0.0.1"), 0);
    a.open(local.protocol());
    a.bind(local);
    if (behaviour == Behaviour::Stall) {
        // Backlog 0 holds one connection; with the filler in it the kernel drops every further
        // handshake, so a client's connect neither completes nor fails.
        a.listen(0);
        // Port 0 lets the system choose, so the real port is known only after the bind.
        impl_->port = a.local_endpoint().port();
        impl_->filler.connect(tcp::endpoint(local.address(), static_cast<uint16_t>(impl_->port)));
    } else {
        a.listen();
        impl_->port = a.local_endpoint().port();
        impl_->Accept();
    }
    // Started last, so the setup above needs no locking.
    impl_->thread = std::thread([impl = impl_.get()] { impl->context.run(); });
}

TcpTestServer::~TcpTestServer() {
    impl_->Post([impl = impl_.get()] {
        std::error_code ignored;
        impl->acceptor.close(ignored);
        impl->filler.close(ignored);
        for (auto& s : impl->sessions) s->Close();
        impl->sessions.clear();
    });
    impl_->work.reset();
    impl_->context.stop();
    // Handlers use a plain pointer to the Impl, so the thread must end before impl_ is destroyed.
    impl_->thread.join();
}

int TcpTestServer::Port() const { return impl_->port; }

// The system picks a free port, and nothing listens there once the acceptor is gone, so a connect
// is refused.
int TcpTestServer::RefusingPort() {
    asio::io_context context;
    tcp::acceptor a(context, tcp::endpoint(asio::ip::make_address_v4("127.0.0.1"), 0));
    return a.local_endpoint().port();  // closed again when a goes out of scope
}

void TcpTestServer::SetEcho(bool on) {
    // Bytes read before this runs are not echoed later, since they never entered pending.
    impl_->Post([impl = impl_.get(), on] { impl->echo = on; });
}

bool TcpTestServer::WaitForClients(size_t count, std::chrono::milliseconds timeout) const {
    std::unique_lock lock(impl_->mutex);
    // Counts clients accepted so far, not those still connected; the number never goes down. If it
    // is already reached, the wait returns at once.
    return impl_->changed.wait_for(lock, timeout, [&] { return impl_->clientCount >= count; });
}

size_t TcpTestServer::ClientCount() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->clientCount;
}

void TcpTestServer::Write(Bytes bytes) {
    impl_->ToNewest([bytes = std::move(bytes)](Session& s) mutable { s.Queue(std::move(bytes)); });
}

void TcpTestServer::WritePackets(const std::vector<Bytes>& packets, Split how) {
    switch (how) {
        case Split::Whole:
            for (auto& p : packets) Write(p);
            break;
        case Split::SingleBytes:
            // Each byte is a write of its own, but TCP keeps no boundaries, so the client may
            // still read several together.
            for (auto& p : packets)
                for (uint8_t b : p) Write(Bytes{b});
            break;
        case Split::Coalesced: {
            Bytes all;
            for (auto& p : packets) all.insert(all.end(), p.begin(), p.end());
            Write(std::move(all));
            break;
        }
    }
}

void TcpTestServer::WriteThenClose(Bytes bytes) {
    impl_->ToNewest([bytes = std::move(bytes)](Session& s) mutable {
        // The close waits for the whole outbox, including earlier writes.
        s.closeWhenSent = true;
        s.Queue(std::move(bytes));
    });
}

// Returns at once. FloodWritten then grows as the socket takes chunks, headers included, and stops
// growing when a client that does not read has let the buffers fill.
void TcpTestServer::Flood(size_t count, size_t body) {
    impl_->ToNewest([impl = impl_.get(), count, body](Session& s) {
        s.Flood(0, count, body, [impl](size_t n) {
            std::lock_guard lock(impl->mutex);
            impl->floodWritten += n;
        });
    });
}

size_t TcpTestServer::FloodWritten() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->floodWritten;
}

void TcpTestServer::WriteThenReset(Bytes bytes) {
    impl_->ToNewest([bytes = std::move(bytes)](Session& s) mutable {
        s.closeWhenSent = s.resetOnClose = true;
        s.Queue(std::move(bytes));
    });
}

void TcpTestServer::CloseClients() {
    impl_->Post([impl = impl_.get()] {
        // The sessions stay listed, so writes go to a closed one until a new client connects.
        for (auto& s : impl->sessions) s->Close();
    });
}

Bytes TcpTestServer::Received() const {
    std::lock_guard lock(impl_->mutex);
    // A copy of the bytes from all clients together, in the order they were read.
    return impl_->received;
}

bool TcpTestServer::WaitForReceived(size_t byteCount, std::chrono::milliseconds timeout) const {
    std::unique_lock lock(impl_->mutex);
    return impl_->changed.wait_for(lock, timeout, [&] { return impl_->received.size() >= byteCount; });
}

Bytes TcpTestServer::Packet(int16_t msgId, std::span<const uint8_t> body, int16_t seq) {
    Bytes p(kHeader + body.size());
    std::copy(body.begin(), body.end(), p.begin() + kHeader);
    auto put16 = [&](size_t at, uint16_t v) {
        p[at] = uint8_t(v >> 8);
        p[at + 1] = uint8_t(v);
    };
    auto n = static_cast<uint32_t>(body.size());
    put16(0, 0x52FA);
    // The length goes out in two halves: 70000 is 0x00011170, written as 0x0001 and 0x1170.
    put16(2, uint16_t(n >> 16));
    put16(4, uint16_t(n));
    put16(12, uint16_t(msgId));
    put16(14, uint16_t(seq));
    return p;
}

// Returns whole packets and stops at the first incomplete one: 40 bytes with body lengths 4 and 10
// give one packet of 20, as only 4 of the 10 bytes follow the second header.
std::vector<Bytes> TcpTestServer::CutPackets(std::span<const uint8_t> bytes) {
    std::vector<Bytes> out;
    size_t at = 0;
    while (bytes.size() - at >= kHeader) {
        int32_t length = BodyLength(bytes.data() + at);
        if (length < 0 || bytes.size() - at - kHeader < size_t(length)) break;
        size_t end = at + kHeader + size_t(length);
        out.emplace_back(bytes.begin() + at, bytes.begin() + end);
        at = end;
    }
    return out;
}

}  // namespace qmtest
