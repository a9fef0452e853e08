#pragma once
// The binding classes of the HUD meshes, the runtime atlas packer and the sprite animations. Each is defined in its X_Wrap.cpp and listed with its
// script name in HudBindings.cpp.
#include "engine/script/BindingTable.h"

namespace engine {
struct TypeBindingInfo;
}

namespace StaticBindings {

struct AnimateFrameData_Wrap { static engine::TypeBindingInfo GetRegisterInfo(); };
struct AnimateFrameInfo_Wrap { static engine::TypeBindingInfo GetRegisterInfo(); };
struct Rare_AnimateSprite_Wrap { static engine::TypeBindingInfo GetRegisterInfo(); };
struct Rare_FaceAnimateSprite_Wrap { static engine::TypeBindingInfo GetRegisterInfo(); };
struct TexturePackerManager_Wrap { static engine::TypeBindingInfo GetRegisterInfo(); };

// This folder's bound types.
engine::BindingTable HudBindings();

}  // namespace StaticBindings
