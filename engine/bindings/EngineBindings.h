#pragma once
// The binding classes of the engine layer's types that scripts need (script names under the
// namespace "engine": native.engine.Vector2): values in EngineMathBindings.cpp, scene objects
// in EngineSceneBindings.cpp, tweens in EngineTweenBindings.cpp, the UI in EngineUIBindings.cpp, assets and application facts in EngineAssetBindings.cpp; listed,
// with their script names, in EngineBindings.cpp.
#include "engine/core/Object.h"
#include "engine/script/BindingTable.h"

namespace engine {
class ScriptEnv;
struct TypeBindingInfo;
}  // namespace engine

namespace StaticBindings {

struct engine_Application_Wrap { static engine::TypeBindingInfo GetRegisterInfo(); };
struct engine_ByteArray_Wrap { static engine::TypeBindingInfo GetRegisterInfo(); };
struct engine_Color_Wrap { static engine::TypeBindingInfo GetRegisterInfo(); };
struct engine_Quaternion_Wrap { static engine::TypeBindingInfo GetRegisterInfo(); };
struct engine_Rect_Wrap { static engine::TypeBindingInfo GetRegisterInfo(); };
struct engine_SceneComponent_Wrap { static engine::TypeBindingInfo GetRegisterInfo(); };
struct engine_SceneObject_Wrap { static engine::TypeBindingInfo GetRegisterInfo(); };
struct engine_Sprite_Wrap { static engine::TypeBindingInfo GetRegisterInfo(); };
struct engine_TextAsset_Wrap { static engine::TypeBindingInfo GetRegisterInfo(); };
struct engine_Transform_Wrap { static engine::TypeBindingInfo GetRegisterInfo(); };
struct engine_Tween_Wrap { static engine::TypeBindingInfo GetRegisterInfo(); };
struct engine_Sequence_Wrap { static engine::TypeBindingInfo GetRegisterInfo(); };
struct engine_Tweens_Wrap { static engine::TypeBindingInfo GetRegisterInfo(); };
// Where scripts find the tween starters (static members only).
struct TweensApi : engine::Object {};
struct engine_Vector2_Wrap {
    static engine::TypeBindingInfo GetRegisterInfo();
    // Moves 2-D vectors across the bridge by value; registered right after the type's loader.
    static void InitValueCopy(engine::ScriptEnv& env);
};
struct engine_Vector3_Wrap { static engine::TypeBindingInfo GetRegisterInfo(); };
// UI, in EngineUIBindings.cpp.
template <class... A>
struct engine_ListenerEvent_Wrap { static engine::TypeBindingInfo GetRegisterInfo(); };
struct engine_Camera_Wrap { static engine::TypeBindingInfo GetRegisterInfo(); };
struct engine_Canvas_Wrap { static engine::TypeBindingInfo GetRegisterInfo(); };
struct engine_CanvasGroup_Wrap { static engine::TypeBindingInfo GetRegisterInfo(); };
struct engine_UIButton_Wrap { static engine::TypeBindingInfo GetRegisterInfo(); };
struct engine_UIGraphic_Wrap { static engine::TypeBindingInfo GetRegisterInfo(); };
struct engine_UIImage_Wrap { static engine::TypeBindingInfo GetRegisterInfo(); };
struct engine_UIRawImage_Wrap { static engine::TypeBindingInfo GetRegisterInfo(); };
struct engine_UIPointerEvent_Wrap { static engine::TypeBindingInfo GetRegisterInfo(); };
struct engine_UIRaycastHit_Wrap { static engine::TypeBindingInfo GetRegisterInfo(); };
struct engine_UIRaycastHitList_Wrap { static engine::TypeBindingInfo GetRegisterInfo(); };
struct engine_UIRect_Wrap { static engine::TypeBindingInfo GetRegisterInfo(); };
struct engine_UIToggle_Wrap { static engine::TypeBindingInfo GetRegisterInfo(); };
struct engine_Vector4_Wrap { static engine::TypeBindingInfo GetRegisterInfo(); };
// Particles, in EngineParticleBindings.cpp.
struct engine_ParticleSystem_Wrap { static engine::TypeBindingInfo GetRegisterInfo(); };
// Curves and 8-bit colours (EngineMathBindings.cpp), textures and fonts (EngineAssetBindings.cpp).
struct engine_AnimationCurve_Wrap { static engine::TypeBindingInfo GetRegisterInfo(); };
struct engine_Keyframe_Wrap { static engine::TypeBindingInfo GetRegisterInfo(); };
struct engine_Color32_Wrap { static engine::TypeBindingInfo GetRegisterInfo(); };
struct engine_Texture_Wrap { static engine::TypeBindingInfo GetRegisterInfo(); };
struct engine_Texture2D_Wrap { static engine::TypeBindingInfo GetRegisterInfo(); };
struct engine_Font_Wrap { static engine::TypeBindingInfo GetRegisterInfo(); };
// The timeline player and its model, clips, events and cancellation (EngineAnimationBindings.cpp).
struct engine_PlayableDirector_Wrap { static engine::TypeBindingInfo GetRegisterInfo(); };
struct engine_PlayableAsset_Wrap { static engine::TypeBindingInfo GetRegisterInfo(); };
struct engine_AnimationTrack_Wrap { static engine::TypeBindingInfo GetRegisterInfo(); };
struct engine_TimelineClip_Wrap { static engine::TypeBindingInfo GetRegisterInfo(); };
struct engine_AnimationClip_Wrap { static engine::TypeBindingInfo GetRegisterInfo(); };
struct engine_AnimationEvent_Wrap { static engine::TypeBindingInfo GetRegisterInfo(); };
struct engine_CancellationToken_Wrap { static engine::TypeBindingInfo GetRegisterInfo(); };
struct engine_CancellationTokenSource_Wrap { static engine::TypeBindingInfo GetRegisterInfo(); };
// The finger-shape gesture, in EngineGestureBindings.cpp.
struct engine_ImageGesture_Wrap { static engine::TypeBindingInfo GetRegisterInfo(); };

// The engine types scripts see.
engine::BindingTable EngineBindings();

}  // namespace StaticBindings
