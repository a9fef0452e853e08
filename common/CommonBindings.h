/*
 * Lets the table refer to the binding structs without including a header per struct. The structs
 * hold no data and share one shape, a static GetRegisterInfo, which is what allows Bind to take
 * any of them as a template argument.
 */
#pragma once
// The binding classes of commands, pools, debug options and utilities. Each is defined in its
// X_Wrap.cpp and listed with its script name in CommonBindings.cpp.
#include "engine/script/BindingTable.h"

namespace engine {
// A forward declaration is enough to declare functions returning this type. A source that defines
// or calls one needs the full type from TypeBindingInfo.h.
struct TypeBindingInfo;
}

namespace StaticBindings {

struct AbstractCommand_Wrap { static engine::TypeBindingInfo GetRegisterInfo(); };
struct CacheUtil_Wrap { static engine::TypeBindingInfo GetRegisterInfo(); };
struct CollectionsHelper_Wrap { static engine::TypeBindingInfo GetRegisterInfo(); };
struct ComponentExtensions_Wrap { static engine::TypeBindingInfo GetRegisterInfo(); };
struct CompositeCommand_Wrap { static engine::TypeBindingInfo GetRegisterInfo(); };
// The namespace becomes part of the struct name here, so bound types from different namespaces can
// keep their structs side by side in StaticBindings.
struct DOVoruruvod_AppConst_Wrap { static engine::TypeBindingInfo GetRegisterInfo(); };
struct DOVoruruvod_GameObjectPool_Wrap { static engine::TypeBindingInfo GetRegisterInfo(); };
struct DOVoruruvod_ObjectPoolManager_Wrap { static engine::TypeBindingInfo GetRegisterInfo(); };
struct DOVoruruvod_PoolInfo_Wrap { static engine::TypeBindingInfo GetRegisterInfo(); };
struct DOVoruruvod_Util_Wrap { static engine::TypeBindingInfo GetRegisterInfo(); };
struct DebugOptions_Wrap { static engine::TypeBindingInfo GetRegisterInfo(); };
struct EncryptUtil_Wrap { static engine::TypeBindingInfo GetRegisterInfo(); };
struct GDebug_Wrap { static engine::TypeBindingInfo GetRegisterInfo(); };
struct IDispose_Wrap { static engine::TypeBindingInfo GetRegisterInfo(); };
struct JProxy_Wrap { static engine::TypeBindingInfo GetRegisterInfo(); };
struct LevelHelper_Wrap { static engine::TypeBindingInfo GetRegisterInfo(); };
struct PlatformUtil_Wrap { static engine::TypeBindingInfo GetRegisterInfo(); };
struct StorageUtil_Wrap { static engine::TypeBindingInfo GetRegisterInfo(); };
struct StringUtils_Wrap { static engine::TypeBindingInfo GetRegisterInfo(); };

// This folder's bound types.
engine::BindingTable CommonBindings();

}  // namespace StaticBindings
