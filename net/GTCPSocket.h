#pragma once
// The client side of one TCP connection to the game server. It connects asynchronously with a
// time-out, cuts received bytes into whole packets by the 16-byte header, queues them for the
// main thread (net/ReceiveQueue.h) and writes outgoing packets asynchronously. It moves packets;
// it neither encodes nor decodes them. A ticker from construction to Dispose.
//
// Threads: every public member is main-thread only. The connect, read and write completions
// run on I/O threads; state changes, close and writes are serialised by Link's one mutex, the
// receive queue has its own lock, and state and last error are atomics the main thread reads
// freely. Each connect attempt has its own Attempt, kept alive by its pending operations; a
// completion whose attempt is no longer the current one only logs, so an old attempt can never
// close a newer one. Log lines are written under the mutex, in the order of the changes they
// report, so log hooks must not call back into the connection.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "kernel/tick/ITicker.h"
#include "net/GSocketConnectionState.h"
#include "net/GSocketError.h"

class GByteArray;
class TickRunner;

class GTCPSocket : public engine::Object, public ITicker {
public:
    static constexpr int MaxRead = 8192;         // bytes asked for by every read
    static constexpr float ConTimeOut = 3.0f;    // connect time-out, seconds of scaled game time
    // A header announcing a longer (or a negative) body closes the connection with SocketError.
    static constexpr int DefaultMaxBodyLength = 4 * 1024 * 1024;

    GTCPSocket();
    ~GTCPSocket() override;

    GSocketConnectionState ConnectionState() const;
    GSocketError LastError() const;

    bool Connect(const std::string& ip, int port);
    void Disconnect(bool timeOut);
    // Takes the stream: released once its bytes are handed to the socket.
    void Send(const std::shared_ptr<GByteArray>& byteArray);

    void OnTick() override;
    void OnLateTick() override;

    std::shared_ptr<GByteArray> PopMessageByteArray();
    bool HasMessageByteArray() const;
    int GetMessageByteArrayCount() const;

    void Dispose();
    std::string ToString() const;

    int MaxBodyLength() const;
    void SetMaxBodyLength(int bytes);
    // Received bytes that may wait for PopMessageByteArray: past them the connection reads no
    // more until they are popped, and TCP's flow control holds the server back.
    int64_t MaxQueuedBytes() const;
    void SetMaxQueuedBytes(int64_t bytes);

private:
    struct Link;
    struct Attempt;

    void WriteToNetworkStream(const std::shared_ptr<GByteArray>& byteArray);
    void CheckSend();
    void ThrowIfDisposed() const;
    std::shared_ptr<ITicker> TickHandle();

    std::shared_ptr<Link> link_;
    std::weak_ptr<TickRunner> tickRunner_;  // may die first at exit
    float _conTimer = 0;  // main thread
    bool disposed_ = false;
};
