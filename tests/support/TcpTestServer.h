#pragma once
// An in-process TCP server on 127.0.0.1 with a port the OS picks, for connection tests and
// benchmarks. It accepts or stalls the handshake (a full backlog that is never accepted), and
// towards its newest client it writes packets whole, split into single bytes or coalesced into
// one write, closes or resets the connection mid-packet, floods it with packets as fast as it
// reads, and can echo every packet it receives.
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace qmtest {

// Generous bound for every wait on the network; tests never rely on it being short.
inline constexpr std::chrono::milliseconds kNetWait{20000};

using Bytes = std::vector<uint8_t>;

// Polls `done` until it holds or `timeout` passes, running `poll` (a frame, a tick) before
// each look; false on time-out.
bool WaitUntil(const std::function<bool()>& done, const std::function<void()>& poll = {},
               std::chrono::milliseconds timeout = kNetWait);

// n bytes counting up from `first`.
Bytes Body(size_t n, uint8_t first = 0);

// Success when `expected` occur in `messages` in this order, each as a whole message or, when
// it ends in '*', as a prefix.
::testing::AssertionResult InOrder(const std::vector<std::string>& messages, const std::vector<std::string>& expected);

class TcpTestServer {
public:
    enum class Behaviour { Accept, Stall };
    enum class Split { Whole, SingleBytes, Coalesced };

    explicit TcpTestServer(Behaviour behaviour = Behaviour::Accept);
    ~TcpTestServer();
    TcpTestServer(const TcpTestServer&) = delete;
    TcpTestServer& operator=(const TcpTestServer&) = delete;

    int Port() const;
    // A port on 127.0.0.1 where nothing listens: connecting is refused.
    static int RefusingPort();

    // Sends every complete packet it receives back as a server packet: same id, sequence
    // number and body, size field 0 (plain).
    void SetEcho(bool on);

    bool WaitForClients(size_t count, std::chrono::milliseconds timeout = kNetWait) const;
    size_t ClientCount() const;

    // Towards the newest client. Writes are queued and go out in call order.
    void Write(Bytes bytes);
    void WritePackets(const std::vector<Bytes>& packets, Split how);
    void WriteThenClose(Bytes bytes);
    // `count` packets of `body` bytes, written as fast as the client takes them: packet i has id
    // 1, sequence number i mod 10000 and a body starting with i as 4 big-endian bytes.
    void Flood(size_t count, size_t body);
    // Bytes of the flood the client's socket has taken so far.
    size_t FloodWritten() const;
    // Writes, then aborts the connection: a reset instead of an orderly close.
    void WriteThenReset(Bytes bytes);
    void CloseClients();

    // Everything the clients sent, in arrival order.
    Bytes Received() const;
    bool WaitForReceived(size_t byteCount, std::chrono::milliseconds timeout = kNetWait) const;

    // A packet as the game server sends it: magic 0x52FA, body length, seed 0, checksum 0,
    // size 0 (plain), id, sequence number, body.
    static Bytes Packet(int16_t msgId, std::span<const uint8_t> body, int16_t seq = 0);
    // Whole packets cut out of bytes by the length at offset 2; a trailing part is dropped.
    static std::vector<Bytes> CutPackets(std::span<const uint8_t> bytes);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace qmtest
