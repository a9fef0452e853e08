#pragma once
// A small game server on 127.0.0.1 speaking the 16-byte packet header: it answers every
// message with an echo, same id, same sequence number and same body, sent plain. With a key
// table it checks each packet's checksum (dropping those that fail) and signs its answers;
// without one it checks nothing and sends checksum 0, which clients do not read.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace quillmoor::gameserver {

struct Options {
    int port = 9300;  // 0: the system picks one
    std::string keyTableFile;  // empty: no key table
    // Longest body it accepts; a longer or negative length closes that client.
    int maxBodyLength = 4 * 1024 * 1024;
    // One line per event (client came or went, packet dropped).
    std::function<void(const std::string&)> report;
};

class GameServer {
public:
    // Binds and listens; throws when the port is taken or the key table cannot be read.
    explicit GameServer(Options options);
    ~GameServer();
    GameServer(const GameServer&) = delete;
    GameServer& operator=(const GameServer&) = delete;

    int Port() const;
    void Run();    // serves on the calling thread until Stop
    void Start();  // serves on a thread of its own
    void Stop();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace quillmoor::gameserver
