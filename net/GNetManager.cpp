#include "net/GNetManager.h"

#include <utility>

#include "engine/core/Exception.h"
#include "engine/core/Log.h"
#include "engine/core/Memory.h"
#include "engine/scene/ResetSlot.h"
#include "kernel/tick/TickRunner.h"
#include "net/GByteArray.h"
#include "net/GSocketDefine.h"
#include "net/GTCPSocket.h"

namespace {
constexpr int kLastSequenceNumber = 9999;
}

std::shared_ptr<GNetManager> GNetManager::GetInstance() {
    static engine::ResetSlot<std::shared_ptr<GNetManager>> instance([] { return std::make_shared<GNetManager>(); });
    return *instance;
}

GNetManager::GNetManager() = default;

GNetManager::~GNetManager() = default;

void GNetManager::Init(OnResponseDelegate onResponse, OnDisconnectDelegate onDisconnected, OnConnectedDelegate onConnected) {
    OnResponse = std::move(onResponse);
    OnDisconnected = std::move(onDisconnected);
    OnConnected = std::move(onConnected);
    // The connection being replaced would stay on the tick list, reading into a queue that
    // nothing drains any more.
    if (_socket) _socket->Dispose();
    _socket = std::make_shared<GTCPSocket>();
}

void GNetManager::Connect(const std::string& ip, int port) {
    if (!_socket) return;
    TickRunner::GetInstance()->AddTicker(std::static_pointer_cast<GNetManager>(shared_from_this()), -1);
    _socket->Connect(ip, port);
    GSocketDefine::SetNetIdx(1);
}

void GNetManager::Disconnect() {
    TickRunner::GetInstance()->RemoveTicker(std::static_pointer_cast<GNetManager>(shared_from_this()));
    if (!_socket) return;
    _socket->Disconnect(false);
    engine::memory::CollectGarbage();
}

void GNetManager::Send(int16_t msgId, const std::shared_ptr<GByteArray>& byteArray) {
    if (!_socket || _socket->ConnectionState() != GSocketConnectionState::Connected) return;
    GSocketDefine::Encode(msgId, byteArray);
    _socket->Send(byteArray);
    int next = GSocketDefine::GetNetIdx() + 1;
    GSocketDefine::SetNetIdx(next > kLastSequenceNumber ? 1 : next);
}

void GNetManager::OnTick() {
    // Held for the whole tick: a callback may Init a new connection or drop this one.
    std::shared_ptr<GTCPSocket> socket = _socket;
    if (!socket) return;
    // One-shot callbacks are cleared before they run: one that throws must not run again every
    // frame, and one may arm itself anew. Their errors pass to the tick list.
    if (socket->ConnectionState() == GSocketConnectionState::Connected && OnConnected) {
        auto callback = std::exchange(OnConnected, nullptr);
        callback();
    }
    if (socket->ConnectionState() == GSocketConnectionState::Disconnected && OnDisconnected) {
        auto callback = std::exchange(OnDisconnected, nullptr);
        callback(static_cast<int>(socket->LastError()));
    }
    while (auto packet = socket->PopMessageByteArray()) Dispatch(std::move(packet));
}

void GNetManager::Dispatch(std::shared_ptr<GByteArray>&& packet) {
    try {
        packet->SetPosition(GSocketDefine::MSG_ID_POS);
        int msgId = packet->ReadShort();
        GSocketDefine::Decode(packet);
        OnResponse(msgId, std::move(packet));
    } catch (const std::exception& e) {
        // This packet alone is dropped; the ones after it are still delivered.
        engine::log::Error("Msg Error " + engine::DescribeException(e), engine::StackOf(e));
    }
}

void GNetManager::OnLateTick() {}
