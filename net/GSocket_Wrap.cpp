/*
 * Builds the script binding of GSocket; ip and port are bound as member pointers, with no accessor
 * functions between.
 */
#include "net/NetBindings.h"

#include "engine/script/BindingBuilder.h"
#include "net/GSocket.h"

namespace StaticBindings {

engine::TypeBindingInfo GSocket_Wrap::GetRegisterInfo() {
    return engine::BindingBuilder<GSocket>()
        .Constructor(engine::Overloads<GSocket()>())
        .Method("Init", &GSocket::Init)
        .Field("ip", &GSocket::ip)
        .Field("port", &GSocket::port)
        .Build();
}

}  // namespace StaticBindings
