#pragma once
// The scripts' link to the game server: one connection, three callbacks into the scripts, the
// packet sequence number, and a per-frame dispatch that hands every received message to the
// scripts as its id and its body stream. A ticker from Connect to Disconnect.
//
// Main thread only: it meets the connection's I/O threads only through the connection's
// locked receive queue and its atomic state.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/script/Delegate.h"
#include "kernel/tick/ITicker.h"

class GByteArray;
class GTCPSocket;

class GNetManager : public engine::Object, public ITicker {
public:
    using OnConnectedDelegate = engine::Delegate<void()>;
    using OnDisconnectDelegate = engine::Delegate<void(int)>;
    using OnResponseDelegate = engine::Delegate<void(int, std::shared_ptr<GByteArray>)>;

    static std::shared_ptr<GNetManager> GetInstance();

    GNetManager();
    ~GNetManager() override;

    void Init(OnResponseDelegate OnResponse, OnDisconnectDelegate OnDisconnected, OnConnectedDelegate OnConnected);
    void Connect(const std::string& ip, int port);
    void Disconnect();
    // Takes the stream: it is encoded in place and released by the connection.
    void Send(int16_t msgId, const std::shared_ptr<GByteArray>& byteArray);

    void OnTick() override;
    void OnLateTick() override;

    OnConnectedDelegate OnConnected;        // once, when the tick finds the connection up
    OnDisconnectDelegate OnDisconnected;    // once, when the tick finds it closed
    OnResponseDelegate OnResponse;          // every received message

private:
    void Dispatch(std::shared_ptr<GByteArray>&& packet);

    std::shared_ptr<GTCPSocket> _socket;
};
