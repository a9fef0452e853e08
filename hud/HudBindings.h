#pragma once
// The binding classes of the HUD meshes, the runtime atlas packer and the sprite animations. Each is defined in its X_Wrap.cpp and listed with its
// script name in HudBindings.cpp.
#include "engine/script/BindingTable.h"

#include <vector>

#include "engine/math/Vector2.h"

class HUDQuad;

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

struct HUDBaseContent_Wrap { static engine::TypeBindingInfo GetRegisterInfo(); };
struct HUDBaseMesh_Wrap { static engine::TypeBindingInfo GetRegisterInfo(); };
struct HUDBloodContent_Wrap { static engine::TypeBindingInfo GetRegisterInfo(); };
struct HUDBloodQuad_Wrap { static engine::TypeBindingInfo GetRegisterInfo(); };
struct HUDManager_Wrap { static engine::TypeBindingInfo GetRegisterInfo(); };
struct HUDQuad_Wrap { static engine::TypeBindingInfo GetRegisterInfo(); };
// A quad's corners as the array scripts receive (HUDQuad_Wrap.cpp).
std::vector<engine::Vector2> GetVertCopy(HUDQuad& q);
struct HUDSkipContent_Wrap { static engine::TypeBindingInfo GetRegisterInfo(); };
struct HUDTextContent_Wrap { static engine::TypeBindingInfo GetRegisterInfo(); };
struct HUDSpriteContent_Wrap { static engine::TypeBindingInfo GetRegisterInfo(); };
struct SkipMotionCurveData_Wrap { static engine::TypeBindingInfo GetRegisterInfo(); };
struct SkipMotionCurveScriptable_Wrap { static engine::TypeBindingInfo GetRegisterInfo(); };

}  // namespace StaticBindings
