#pragma once
// The binding classes of loaders, the loader queue, atlases and the resource manager. Each is
// defined in its X_Wrap.cpp and listed with its script name in ResourcesBindings.cpp.
#include "engine/script/BindingTable.h"

namespace engine {
struct TypeBindingInfo;
}

namespace StaticBindings {

struct AtlasInfo_Wrap { static engine::TypeBindingInfo GetRegisterInfo(); };
struct AtlasManager_Wrap { static engine::TypeBindingInfo GetRegisterInfo(); };
struct AtlasSpriteManager_Wrap { static engine::TypeBindingInfo GetRegisterInfo(); };
struct GAllAssetLoader_Wrap { static engine::TypeBindingInfo GetRegisterInfo(); };
struct GAssetBundleFromFileLoader_Wrap { static engine::TypeBindingInfo GetRegisterInfo(); };
struct GAssetBundleLoader_Wrap { static engine::TypeBindingInfo GetRegisterInfo(); };
struct GAssetLoader_Wrap { static engine::TypeBindingInfo GetRegisterInfo(); };
struct GBaseLoader_Wrap { static engine::TypeBindingInfo GetRegisterInfo(); };
struct GBinaryLoader_Wrap { static engine::TypeBindingInfo GetRegisterInfo(); };
struct GEditorLoader_Wrap { static engine::TypeBindingInfo GetRegisterInfo(); };
struct GLoaderQueue_Wrap { static engine::TypeBindingInfo GetRegisterInfo(); };
struct GResManager_Wrap { static engine::TypeBindingInfo GetRegisterInfo(); };
struct GSceneLoader_Wrap { static engine::TypeBindingInfo GetRegisterInfo(); };
struct GTextLoader_Wrap { static engine::TypeBindingInfo GetRegisterInfo(); };
struct GTextureLoader_Wrap { static engine::TypeBindingInfo GetRegisterInfo(); };
struct LoadedAssetBundle_Wrap { static engine::TypeBindingInfo GetRegisterInfo(); };

// This folder's bound types.
engine::BindingTable ResourcesBindings();

}  // namespace StaticBindings
