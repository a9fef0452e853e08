/*
 * Describes GTCPSocket to the script engine: a chain of builder calls pairs each script name with
 * a member of the class, and Build turns the collected entries into the returned TypeBindingInfo.
 */
#include "net/NetBindings.h"

#include "engine/script/BindingBuilder.h"
#include "net/GByteArray.h"
#include "net/GTCPSocket.h"

namespace StaticBindings {

engine::TypeBindingInfo GTCPSocket_Wrap::GetRegisterInfo() {
    // Scripts can construct a socket without arguments. ConnectionState and LastError are
    // registered with one accessor each and no setter.
    return engine::BindingBuilder<GTCPSocket>()
        .Constructor(engine::Overloads<GTCPSocket()>())
        .Method("Connect", &GTCPSocket::Connect)
        .Method("Disconnect", &GTCPSocket::Disconnect)
        .Method("Send", &GTCPSocket::Send)
        .Method("OnTick", &GTCPSocket::OnTick)
        .Method("OnLateTick", &GTCPSocket::OnLateTick)
        .Method("PopMessageByteArray", &GTCPSocket::PopMessageByteArray)
        .Method("HasMessageByteArray", &GTCPSocket::HasMessageByteArray)
        .Method("GetMessageByteArrayCount", &GTCPSocket::GetMessageByteArrayCount)
        .Method("Dispose", &GTCPSocket::Dispose)
        .Method("ToString", &GTCPSocket::ToString)
        .Property("ConnectionState", &GTCPSocket::ConnectionState)
        .Property("LastError", &GTCPSocket::LastError)
        .Build();
}

}  // namespace StaticBindings
