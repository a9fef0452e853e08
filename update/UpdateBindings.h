#pragma once
// The binding classes of the bootstrap panel, the bundle catalogue, hot update and web text
// requests. Each is defined in its X_Wrap.cpp and listed with its script name in
// UpdateBindings.cpp.
#include "engine/script/BindingTable.h"

namespace engine {
struct TypeBindingInfo;
}

namespace StaticBindings {

struct BootstrapPanel_Wrap { static engine::TypeBindingInfo GetRegisterInfo(); };
struct Rare_GFileBundleInfo_Wrap { static engine::TypeBindingInfo GetRegisterInfo(); };
struct Rare_GFileManager_Wrap { static engine::TypeBindingInfo GetRegisterInfo(); };
struct Rare_GWebManager_Wrap { static engine::TypeBindingInfo GetRegisterInfo(); };

// This folder's bound types.
engine::BindingTable UpdateBindings();

}  // namespace StaticBindings
