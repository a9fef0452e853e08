#include "net/GTCPSocket.h"

#include <array>
#include <atomic>
#include <deque>
#include <mutex>
#include <utility>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Exception.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/tcp/SocketException.h"
#include "engine/tcp/TcpClient.h"
#include "kernel/tick/TickRunner.h"
#include "net/GByteArray.h"
#include "net/GSocketDefine.h"
#include "net/ReceiveQueue.h"

namespace {

constexpr const char* kClassName = "GTCPSocket";
using Bytes = std::vector<uint8_t>;

// "<where>SocketException:<sep><message> <trace>", or Exception for any other failure. The
// connect and read texts have a blank after the colon, the write texts none.
std::string FailureText(const std::string& where, const std::exception& e, const char* sep = " ") {
    bool socket = dynamic_cast<const engine::SocketException*>(&e) != nullptr;
    return where + (socket ? "SocketException:" : "Exception:") + sep + e.what() + " " + engine::StackOf(e);
}

// A failed completion: its error as a socket exception, with the stack of where it arrived.
std::string CompletionFailureText(const std::string& where, const std::error_code& ec) {
    return FailureText(where, engine::SocketException(ec));
}

// The write texts carry the error code's name instead of a trace.
std::string WriteFailureText(const std::string& where, const std::error_code& ec) {
    return where + "SocketException:" + ec.message() + " " + engine::SocketErrorName(ec);
}

}  // namespace

// One connect attempt: its client, its read path and its writes. Pending operations hold it,
// so buffers outlive the socket calls that use them. The read path (buffer, received bytes,
// pending length) belongs to the attempt's one read in flight; the writes are under the lock.
struct GTCPSocket::Attempt {
    explicit Attempt(int maxBody) : maxBodyLength(maxBody) {}
    std::unique_ptr<engine::TcpClient> client;
    std::array<uint8_t, MaxRead> byteBuffer{};
    Bytes receiveBytes;  // received bytes that do not form a whole packet yet
    PacketRun spare;     // storage for the next read's packets, handed back by the main thread
    int32_t curMsgLength = -1;
    bool readPaused = false;  // no read in flight: too much waits for the main thread; under the lock
    const int maxBodyLength;
    Bytes writing;  // the bytes of the write in flight
    Bytes outbox;   // bytes sent while a write was in flight; they go out next, in order
};

struct GTCPSocket::Link : std::enable_shared_from_this<Link> {
    std::mutex mutex;  // the connection's own lock
    std::atomic<GSocketConnectionState> state{GSocketConnectionState::None};
    std::atomic<GSocketError> lastError{GSocketError::None};
    std::string ip;  // written on the main thread under the lock
    int port = 0;
    int maxBodyLength = DefaultMaxBodyLength;
    std::shared_ptr<Attempt> attempt;  // the current attempt; none when closed
    std::deque<std::shared_ptr<GByteArray>> sendQueue;
    std::atomic<bool> sendsQueued{false};  // lets the tick skip the lock while nothing waits

    ReceiveQueue receiveQueue{[this] { ResumeReading(); }};

    std::string ToString() const {
        return ip + ":" + std::to_string(port) + " State:" + ::ToString(state.load());
    }

    // Everything below runs under `mutex`.

    // The state is published last, so whoever sees Disconnected also sees the reason and the
    // emptied queues.
    void SetConnectionState(GSocketConnectionState next, GSocketError reason) {
        if (next == GSocketConnectionState::Disconnected) {
            CloseAll();
            lastError = reason;
            state = next;
            if (const char* text = CloseLogText(reason)) {
                engine::log::Info(text);
            } else {
                engine::log::Error("Should never get here.");
            }
        } else {
            state = next;
        }
        engine::log::Info(ToString());
    }

    void HandleSocketError(const std::string& error) {
        engine::log::Warning(error + kClassName);
        auto s = state.load();
        if (s == GSocketConnectionState::Connecting || s == GSocketConnectionState::Connected) {
            SetConnectionState(GSocketConnectionState::Disconnected, GSocketError::SocketError);
        }
    }

    void CloseAll() {
        if (attempt) {
            attempt->client->Close();
            attempt.reset();
        }
        sendQueue.clear();
        sendsQueued = false;
        receiveQueue.Clear();
    }

    void BeginConnect(const std::shared_ptr<Attempt>& a, const std::string& host, int toPort) {
        a->client->BeginConnect(host, toPort, [self = shared_from_this(), a](const std::error_code& ec) {
            self->ConnectCallback(a, ec);
        });
    }

    void BeginRead(const std::shared_ptr<Attempt>& a) {
        a->client->BeginRead(a->byteBuffer, [self = shared_from_this(), a](const std::error_code& ec, size_t n) {
            self->ReceiveCallback(a, ec, n);
        });
    }

    // Starts the next write unless one is in flight; writes of one attempt never overlap.
    void PumpWrites(const std::shared_ptr<Attempt>& a) {
        if (!a->writing.empty() || a->outbox.empty()) return;
        a->writing.swap(a->outbox);
        a->client->BeginWrite(a->writing, [self = shared_from_this(), a](const std::error_code& ec, size_t) {
            self->SendCallback(a, ec);
        });
    }

    // Cuts whole packets out of the attempt's received bytes; without the lock, as only the
    // attempt's one read in flight touches them. A body length outside 0 to the maximum throws.
    static PacketRun OnReceive(Attempt& a, size_t n) {
        auto& bytes = a.receiveBytes;
        // Room for one more read besides, so recycled storage settles at a size that fits.
        if (bytes.capacity() < bytes.size() + n) bytes.reserve(bytes.size() + n + MaxRead);
        bytes.insert(bytes.end(), a.byteBuffer.begin(), a.byteBuffer.begin() + static_cast<std::ptrdiff_t>(n));
        size_t position = 0;
        a.curMsgLength = -1;
        PacketRun packets = std::exchange(a.spare, {});
        packets.bytes.clear();
        packets.count = 0;
        packets.next = 0;
        while (bytes.size() - position >= size_t(GSocketDefine::MSG_HEAD_SIZE)) {
            if (a.curMsgLength == -1) {
                a.curMsgLength = PacketBodyLength(&bytes[position]);
                if (a.curMsgLength < 0 || a.curMsgLength > a.maxBodyLength) {
                    throw engine::FormatException("Packet body length " + std::to_string(a.curMsgLength) +
                                                  " is outside 0 to " + std::to_string(a.maxBodyLength) + ".");
                }
            }
            size_t body = bytes.size() - position - GSocketDefine::MSG_HEAD_SIZE;
            if (body < size_t(a.curMsgLength)) break;
            size_t length = GSocketDefine::MSG_HEAD_SIZE + size_t(a.curMsgLength);
            position += length;
            ++packets.count;
            a.curMsgLength = -1;
        }
        if (position == 0) {
            a.spare = std::move(packets);
            return {};
        }
        // The whole packets leave with the run; the incomplete rest stays for the next read,
        // in the run's old storage.
        packets.bytes.assign(bytes.begin() + static_cast<std::ptrdiff_t>(position), bytes.end());
        packets.bytes.swap(bytes);
        packets.bytes.resize(position);
        return packets;
    }

    // Completions, on I/O threads.

    void ConnectCallback(const std::shared_ptr<Attempt>& a, const std::error_code& ec) {
        std::lock_guard lock(mutex);
        // A refused or unreachable server changes nothing: the tick's time-out reports it.
        if (a != attempt || ec) return;
        try {
            a->client->SetReuseAddress(true);
            SetConnectionState(GSocketConnectionState::Connected, GSocketError::None);
            auto local = a->client->LocalEndpoint();
            engine::log::Info("Local ip " + local.address + ", on port " + std::to_string(local.port));
        } catch (const std::exception& e) {
            HandleSocketError(FailureText("Connect failed ", e));
            return;
        }
        try {
            BeginRead(a);
        } catch (const std::exception& e) {
            HandleSocketError(FailureText("Read failed ", e));
        }
    }

    void ReceiveCallback(const std::shared_ptr<Attempt>& a, const std::error_code& ec, size_t n) {
        {
            std::lock_guard lock(mutex);
            if (a != attempt) {
                // Closed, or superseded by a newer attempt: only the warning remains.
                if (ec) engine::log::Warning(CompletionFailureText("Read callback failed ", ec) + kClassName);
                return;
            }
            if (engine::IsEndOfStream(ec) || (!ec && n == 0)) {
                HandleSocketError("Read callback failed packet size");
                return;
            }
            if (ec) {
                HandleSocketError(CompletionFailureText("Read callback failed ", ec));
                return;
            }
        }
        PacketRun packets;
        std::string failure;
        try {
            packets = OnReceive(*a, n);
        } catch (const std::exception& e) {
            failure = FailureText("Read callback failed ", e);
        }
        std::lock_guard lock(mutex);
        if (a != attempt) return;  // closed while cutting: its packets go with it
        if (!failure.empty()) {
            HandleSocketError(failure);
            return;
        }
        if (packets.count && !receiveQueue.Push(std::move(packets), a->spare)) {
            a->readPaused = true;  // until the main thread has popped enough
            return;
        }
        NextRead(a);
    }

    void NextRead(const std::shared_ptr<Attempt>& a) {
        try {
            BeginRead(a);
        } catch (const std::exception& e) {
            HandleSocketError(FailureText("Read callback failed ", e));
        }
    }

    // Main thread, from the receive queue: the read that a full queue held back begins.
    void ResumeReading() {
        std::lock_guard lock(mutex);
        if (!attempt || !attempt->readPaused) return;
        attempt->readPaused = false;
        NextRead(attempt);
    }

    void SendCallback(const std::shared_ptr<Attempt>& a, const std::error_code& ec) {
        std::lock_guard lock(mutex);
        if (a != attempt) {
            if (ec) engine::log::Warning(WriteFailureText("Send Callback Failed ", ec) + kClassName);
            return;
        }
        if (ec) {
            HandleSocketError(WriteFailureText("Send Callback Failed ", ec));
            return;
        }
        a->writing.clear();
        try {
            PumpWrites(a);
        } catch (const engine::SocketException& e) {
            HandleSocketError(WriteFailureText("Send Failed ", e.Code()));
        } catch (const std::exception& e) {
            HandleSocketError(FailureText("Send Failed ", e, ""));
        }
    }
};

GTCPSocket::GTCPSocket() : link_(std::make_shared<Link>()), tickRunner_(TickRunner::GetInstance()) {
    TickRunner::GetInstance()->AddTicker(TickHandle(), -1);
}

GTCPSocket::~GTCPSocket() {
    try {
        Dispose();
    } catch (const std::exception& e) {
        engine::log::Exception(e, "GTCPSocket");
    }
}

// Registered from the constructor, before any shared_ptr owns the connection: a handle that
// points at it without owning it. The tick list does not own connections (their owner does),
// and a connection leaves the list before it dies.
std::shared_ptr<ITicker> GTCPSocket::TickHandle() { return std::shared_ptr<ITicker>(std::shared_ptr<void>(), static_cast<ITicker*>(this)); }

GSocketConnectionState GTCPSocket::ConnectionState() const { return link_->state; }
GSocketError GTCPSocket::LastError() const { return link_->lastError; }

void GTCPSocket::ThrowIfDisposed() const {
    if (disposed_) throw engine::ObjectDisposedException("Cannot access a disposed object.\nObject name: 'GTCPSocket'.");
}

bool GTCPSocket::Connect(const std::string& ip, int port) {
    ThrowIfDisposed();
    auto& link = *link_;
    std::lock_guard lock(link.mutex);
    link.ip = ip;
    link.port = port;
    if (port <= 0) {
        engine::log::Error("Port is invalid.");
        return false;
    }
    if (ip.empty()) {
        engine::log::Error("Ip is invalid.");
        return false;
    }
    if (link.attempt && link.attempt->client->Connected()) {
        engine::log::Error("TcpClient is connected : " + link.ToString());
        return false;
    }
    switch (link.state.load()) {
        case GSocketConnectionState::Connected: engine::log::Warning("Is connected : " + link.ToString()); return false;
        case GSocketConnectionState::Connecting: engine::log::Warning("Is connecting : " + link.ToString()); return false;
        default: break;
    }
    link.CloseAll();
    _conTimer = 0;
    link.SetConnectionState(GSocketConnectionState::Connecting, GSocketError::None);
    try {
        auto attempt = std::make_shared<Attempt>(link.maxBodyLength);
        engine::TcpClientOptions options;
        options.sendBufferSize = GSocketDefine::SEND_BUFFER_SIZE;
        options.receiveBufferSize = GSocketDefine::RECEIVE_BUFFER_SIZE;
        attempt->client = std::make_unique<engine::TcpClient>(options);
        link.attempt = attempt;
        link.BeginConnect(attempt, ip, port);
    } catch (const std::exception& e) {
        link.HandleSocketError(FailureText("Connect failed ", e));
    }
    return true;
}

void GTCPSocket::Disconnect(bool timeOut) {
    ThrowIfDisposed();
    std::lock_guard lock(link_->mutex);
    link_->SetConnectionState(GSocketConnectionState::Disconnected, timeOut ? GSocketError::Timeout : GSocketError::Initiative);
}

void GTCPSocket::Send(const std::shared_ptr<GByteArray>& byteArray) {
    ThrowIfDisposed();
    if (link_->state == GSocketConnectionState::Disconnected) {
        engine::log::Warning(std::string("Send Failed, because you are not connected. Please start server and try again. ") +
                             kClassName);
        return;
    }
    WriteToNetworkStream(byteArray);
}

void GTCPSocket::WriteToNetworkStream(const std::shared_ptr<GByteArray>& byteArray) {
    auto& link = *link_;
    std::lock_guard lock(link.mutex);
    try {
        if (!byteArray) throw engine::ArgumentNullException("Value cannot be null.\nParameter name: byteArray");
        if (!link.attempt) throw engine::NullReferenceException();
        // Nothing may be written before the connect completes: the socket is not connected.
        if (link.state != GSocketConnectionState::Connected) throw engine::SocketException(std::make_error_code(std::errc::not_connected));
        auto bytes = byteArray->Content();
        auto& outbox = link.attempt->outbox;
        outbox.insert(outbox.end(), bytes.begin(), bytes.end());
        link.PumpWrites(link.attempt);
    } catch (const engine::SocketException& e) {
        link.HandleSocketError(WriteFailureText("Send Failed ", e.Code()));
        return;
    } catch (const std::exception& e) {
        link.HandleSocketError(FailureText("Send Failed ", e, ""));
        return;
    }
    byteArray->Dispose();
}

void GTCPSocket::CheckSend() {
    if (!link_->sendsQueued) return;
    std::deque<std::shared_ptr<GByteArray>> pending;
    {
        std::lock_guard lock(link_->mutex);
        pending.swap(link_->sendQueue);
        link_->sendsQueued = false;
    }
    for (auto& b : pending) WriteToNetworkStream(b);
}

void GTCPSocket::OnTick() {
    ThrowIfDisposed();
    link_->receiveQueue.ReturnSpares();
    switch (link_->state.load()) {
        case GSocketConnectionState::Connected: CheckSend(); break;
        case GSocketConnectionState::Connecting:
            _conTimer += engine::GameClock().DeltaTime();
            if (_conTimer > ConTimeOut) {
                _conTimer = 0;
                Disconnect(true);
            }
            break;
        default: break;
    }
}

void GTCPSocket::OnLateTick() {}

std::shared_ptr<GByteArray> GTCPSocket::PopMessageByteArray() {
    if (disposed_) return nullptr;
    return link_->receiveQueue.Pop();
}

bool GTCPSocket::HasMessageByteArray() const { return GetMessageByteArrayCount() > 0; }

int GTCPSocket::GetMessageByteArrayCount() const {
    ThrowIfDisposed();
    return link_->receiveQueue.Count();
}

void GTCPSocket::Dispose() {
    if (disposed_) return;
    {
        std::lock_guard lock(link_->mutex);
        link_->CloseAll();
    }
    disposed_ = true;
    if (auto runner = tickRunner_.lock()) runner->RemoveTicker(TickHandle());
}

std::string GTCPSocket::ToString() const {
    std::lock_guard lock(link_->mutex);
    return link_->ToString();
}

int GTCPSocket::MaxBodyLength() const {
    std::lock_guard lock(link_->mutex);
    return link_->maxBodyLength;
}

void GTCPSocket::SetMaxBodyLength(int bytes) {
    std::lock_guard lock(link_->mutex);
    link_->maxBodyLength = bytes < 0 ? 0 : bytes;
}

int64_t GTCPSocket::MaxQueuedBytes() const { return link_->receiveQueue.MaxQueuedBytes(); }
void GTCPSocket::SetMaxQueuedBytes(int64_t bytes) { link_->receiveQueue.SetMaxQueuedBytes(bytes); }
