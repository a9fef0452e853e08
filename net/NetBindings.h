#pragma once
// The binding classes of the TCP connection, the network manager, byte streams and messages. Each
// is defined in its X_Wrap.cpp and listed with its script name in NetBindings.cpp.
#include "engine/script/BindingTable.h"

namespace engine {
struct TypeBindingInfo;
}

namespace StaticBindings {

struct GByteArray_Wrap { static engine::TypeBindingInfo GetRegisterInfo(); };
struct GByteBuffer_Wrap { static engine::TypeBindingInfo GetRegisterInfo(); };
struct GNetManager_Wrap { static engine::TypeBindingInfo GetRegisterInfo(); };
struct GSocketDefine_Wrap { static engine::TypeBindingInfo GetRegisterInfo(); };
struct GSocket_Wrap { static engine::TypeBindingInfo GetRegisterInfo(); };
struct GTCPSocket_Wrap { static engine::TypeBindingInfo GetRegisterInfo(); };
struct IMessageBase_Wrap { static engine::TypeBindingInfo GetRegisterInfo(); };
struct IServerConnector_Wrap { static engine::TypeBindingInfo GetRegisterInfo(); };
struct IServerInfoVO_Wrap { static engine::TypeBindingInfo GetRegisterInfo(); };
struct IServerService_Wrap { static engine::TypeBindingInfo GetRegisterInfo(); };
struct MessageBase_Wrap { static engine::TypeBindingInfo GetRegisterInfo(); };

// This folder's bound types.
engine::BindingTable NetBindings();

}  // namespace StaticBindings
