#pragma once
// The binding classes of the movers, shakes, timelines and tween helpers. Each is defined in its X_Wrap.cpp and listed with its
// script name in MotionBindings.cpp.
#include "engine/script/BindingTable.h"

namespace engine {
struct TypeBindingInfo;
}

namespace StaticBindings {

struct CustomMoveToDestination_Wrap { static engine::TypeBindingInfo GetRegisterInfo(); };
struct BezierMovement_Wrap { static engine::TypeBindingInfo GetRegisterInfo(); };
struct BezierMoveInfo_Wrap { static engine::TypeBindingInfo GetRegisterInfo(); };
struct CustomBezierMoveToDestination_Wrap { static engine::TypeBindingInfo GetRegisterInfo(); };
struct CustomSpiralMoveToDestination_Wrap { static engine::TypeBindingInfo GetRegisterInfo(); };
struct CustomShake_Wrap { static engine::TypeBindingInfo GetRegisterInfo(); };
struct CustomPunch_Wrap { static engine::TypeBindingInfo GetRegisterInfo(); };
struct ParticleTargetMove_Wrap { static engine::TypeBindingInfo GetRegisterInfo(); };
struct CustomParticalUV_Wrap { static engine::TypeBindingInfo GetRegisterInfo(); };
struct CustomParticalLength_Wrap { static engine::TypeBindingInfo GetRegisterInfo(); };
struct KobuCameraShake_Wrap { static engine::TypeBindingInfo GetRegisterInfo(); };
struct KobuLocalRotation_Wrap { static engine::TypeBindingInfo GetRegisterInfo(); };
struct KobuPositionLineMove_Wrap { static engine::TypeBindingInfo GetRegisterInfo(); };
struct KobuSpriteBillBoard_Wrap { static engine::TypeBindingInfo GetRegisterInfo(); };
struct TimelineComp_Wrap { static engine::TypeBindingInfo GetRegisterInfo(); };
// The awaitable tweens and helpers, in TweenHelpers_Wrap.cpp.
struct AnimationUtil_Wrap { static engine::TypeBindingInfo GetRegisterInfo(); };
struct TweenPathUtil_Wrap { static engine::TypeBindingInfo GetRegisterInfo(); };
struct TweenConfig_Wrap { static engine::TypeBindingInfo GetRegisterInfo(); };
struct TweenExtention_Wrap { static engine::TypeBindingInfo GetRegisterInfo(); };
struct TweenAwaiter_Wrap { static engine::TypeBindingInfo GetRegisterInfo(); };

// This folder's bound types.
engine::BindingTable MotionBindings();

}  // namespace StaticBindings
