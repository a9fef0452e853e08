#pragma once
// The binding classes of the platform facades. Each is defined in its X_Wrap.cpp and listed
// with its script name in PlatformBindings.cpp; the ad configuration, its listeners and the
// vibration classes have none.
#include "engine/script/BindingTable.h"

namespace engine {
struct TypeBindingInfo;
}

namespace StaticBindings {

struct Analysis_Wrap { static engine::TypeBindingInfo GetRegisterInfo(); };
struct CorvidaSDK_Wrap { static engine::TypeBindingInfo GetRegisterInfo(); };
struct GroMoreSDK_Wrap { static engine::TypeBindingInfo GetRegisterInfo(); };
struct SDKManager_Wrap { static engine::TypeBindingInfo GetRegisterInfo(); };

// This folder's bound types.
engine::BindingTable PlatformBindings();

}  // namespace StaticBindings
