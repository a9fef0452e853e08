/*
 * Describes the network manager to the script engine and returns the finished table. The three
 * callbacks are registered as fields, so a script can replace one without a new Init; the tick
 * clears OnConnected and OnDisconnected before calling them, so they must be set again to fire
 * again.
 */
#include "net/NetBindings.h"

#include "engine/script/BindingBuilder.h"
#include "net/GByteArray.h"
#include "net/GNetManager.h"

namespace StaticBindings {

engine::TypeBindingInfo GNetManager_Wrap::GetRegisterInfo() {
    return engine::BindingBuilder<GNetManager>()
        .Constructor(engine::Overloads<GNetManager()>())
        .StaticMethod("GetInstance", &GNetManager::GetInstance)
        .Method("Init", &GNetManager::Init)
        .Method("Connect", &GNetManager::Connect)
        .Method("Disconnect", &GNetManager::Disconnect)
        .Method("Send", &GNetManager::Send)
        .Method("OnTick", &GNetManager::OnTick)
        .Method("OnLateTick", &GNetManager::OnLateTick)
        .Field("OnConnected", &GNetManager::OnConnected)
        .Field("OnDisconnected", &GNetManager::OnDisconnected)
        .Field("OnResponse", &GNetManager::OnResponse)
        .Build();
}

}  // namespace StaticBindings
