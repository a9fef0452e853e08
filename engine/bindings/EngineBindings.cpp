/*
 * Pairs the script name of each engine type with the function that binds it. EngineBindings()
 * binds nothing itself: it returns the table, and a type is bound when an entry's function is
 * called with a script environment and the full name. That function is normally an instantiation
 * of Bind over the C++ type and its Wrap struct, whose GetRegisterInfo lists the members; Vector2
 * alone has a function of its own, as it needs a second step. To expose another type, declare its
 * Wrap in the header, define its GetRegisterInfo and add a row here.
 */
#include "engine/bindings/EngineBindings.h"

#include "engine/animation/AnimationEvent.h"
#include "engine/animation/AnimationTrack.h"
#include "engine/animation/PlayableDirector.h"
#include "engine/assets/TextAsset.h"
#include "engine/bindings/ApplicationFacts.h"
#include "engine/core/ByteArray.h"
#include "engine/core/Cancellation.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/math/Color32.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/AnimationClip.h"
#include "engine/render/Camera.h"
#include "engine/render/Font.h"
#include "engine/render/Texture.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ImageGesture.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIRawImage.h"
#include "engine/ui/UIPointerEvent.h"
#include "engine/ui/UIRaycastHitList.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/UIToggle.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/script/Bind.h"
#include "engine/tween/Sequence.h"

namespace StaticBindings {

namespace {

// Has the same signature as the Bind instantiations, so it fits in the table beside them. It first
// binds the type under the name the table gives, then registers the value copy with the same
// environment; a plain Bind entry for Vector2 would leave out that second registration. Both steps
// must run for each environment, since neither is kept globally here.
void BindVector2(engine::ScriptEnv& env, std::string_view fullName) {
    engine::Bind<engine::Vector2, engine_Vector2_Wrap>(env, fullName);
    engine_Vector2_Wrap::InitValueCopy(env);
}

}  // namespace

// The application and tween entries bind the empty classes ApplicationFacts and TweensApi, which
// exist only to carry static members; the other rows bind engine types directly.
engine::BindingTable EngineBindings() {
    using engine::Bind;
    // Static storage keeps the rows alive after the function returns, so a result that refers to
    // them stays valid. Being constexpr, the table accepts only constant addresses, such as those
    // of functions. The ListenerEvent wrapper is a template whose GetRegisterInfo has no body in
    // the header, so each argument list used here (none, float, int32_t, bool, std::string,
    // Vector2) must be instantiated where that body is defined, or the link fails. Another event
    // type therefore needs a change in both places.
    static constexpr engine::BindingEntry table[] = {
        {"engine.ByteArray", &Bind<engine::ByteArray, engine_ByteArray_Wrap>},
        {"engine.Color", &Bind<engine::Color, engine_Color_Wrap>},
        {"engine.SceneComponent", &Bind<engine::SceneComponent, engine_SceneComponent_Wrap>},
        {"engine.SceneObject", &Bind<engine::SceneObject, engine_SceneObject_Wrap>},
        {"engine.Quaternion", &Bind<engine::Quaternion, engine_Quaternion_Wrap>},
        {"engine.Rect", &Bind<engine::Rect, engine_Rect_Wrap>},
        {"engine.Transform", &Bind<engine::Transform, engine_Transform_Wrap>},
        {"engine.Vector2", &BindVector2},
        {"engine.Vector3", &Bind<engine::Vector3, engine_Vector3_Wrap>},
        {"engine.Vector4", &Bind<engine::Vector4, engine_Vector4_Wrap>},
        {"engine.Application", &Bind<ApplicationFacts, engine_Application_Wrap>},
        {"engine.Sprite", &Bind<engine::Sprite, engine_Sprite_Wrap>},
        {"engine.TextAsset", &Bind<engine::TextAsset, engine_TextAsset_Wrap>},
        {"engine.Tween", &Bind<engine::Tween, engine_Tween_Wrap>},
        {"engine.Sequence", &Bind<engine::Sequence, engine_Sequence_Wrap>},
        {"engine.Tweens", &Bind<TweensApi, engine_Tweens_Wrap>},
        {"engine.ListenerEvent", &Bind<engine::ListenerEvent<>, engine_ListenerEvent_Wrap<>>},
        {"engine.ListenerEventFloat", &Bind<engine::ListenerEvent<float>, engine_ListenerEvent_Wrap<float>>},
        {"engine.ListenerEventInt", &Bind<engine::ListenerEvent<int32_t>, engine_ListenerEvent_Wrap<int32_t>>},
        {"engine.ListenerEventBool", &Bind<engine::ListenerEvent<bool>, engine_ListenerEvent_Wrap<bool>>},
        {"engine.ListenerEventText", &Bind<engine::ListenerEvent<std::string>, engine_ListenerEvent_Wrap<std::string>>},
        {"engine.ListenerEventVector2", &Bind<engine::ListenerEvent<engine::Vector2>, engine_ListenerEvent_Wrap<engine::Vector2>>},
        {"engine.UIPointerEvent", &Bind<engine::UIPointerEvent, engine_UIPointerEvent_Wrap>},
        {"engine.UIRaycastHit", &Bind<engine::UIRaycastHit, engine_UIRaycastHit_Wrap>},
        {"engine.UIRaycastHitList", &Bind<engine::UIRaycastHitList, engine_UIRaycastHitList_Wrap>},
        {"engine.UIRect", &Bind<engine::UIRect, engine_UIRect_Wrap>},
        {"engine.Canvas", &Bind<engine::Canvas, engine_Canvas_Wrap>},
        {"engine.CanvasGroup", &Bind<engine::CanvasGroup, engine_CanvasGroup_Wrap>},
        {"engine.UIGraphic", &Bind<engine::UIGraphic, engine_UIGraphic_Wrap>},
        {"engine.UIImage", &Bind<engine::UIImage, engine_UIImage_Wrap>},
        {"engine.UIRawImage", &Bind<engine::UIRawImage, engine_UIRawImage_Wrap>},
        {"engine.UIButton", &Bind<engine::UIButton, engine_UIButton_Wrap>},
        {"engine.UIToggle", &Bind<engine::UIToggle, engine_UIToggle_Wrap>},
        {"engine.Camera", &Bind<engine::Camera, engine_Camera_Wrap>},
        {"engine.AnimationCurve", &Bind<engine::AnimationCurve, engine_AnimationCurve_Wrap>},
        {"engine.Keyframe", &Bind<engine::Keyframe, engine_Keyframe_Wrap>},
        {"engine.Color32", &Bind<engine::Color32, engine_Color32_Wrap>},
        {"engine.Texture", &Bind<engine::Texture, engine_Texture_Wrap>},
        {"engine.Texture2D", &Bind<engine::Texture2D, engine_Texture2D_Wrap>},
        {"engine.Font", &Bind<engine::Font, engine_Font_Wrap>},
        {"engine.PlayableDirector", &Bind<engine::PlayableDirector, engine_PlayableDirector_Wrap>},
        {"engine.PlayableAsset", &Bind<engine::PlayableAsset, engine_PlayableAsset_Wrap>},
        {"engine.AnimationTrack", &Bind<engine::AnimationTrack, engine_AnimationTrack_Wrap>},
        {"engine.TimelineClip", &Bind<engine::TimelineClip, engine_TimelineClip_Wrap>},
        {"engine.AnimationClip", &Bind<engine::AnimationClip, engine_AnimationClip_Wrap>},
        {"engine.AnimationEvent", &Bind<engine::AnimationEvent, engine_AnimationEvent_Wrap>},
        {"engine.CancellationToken", &Bind<engine::CancellationToken, engine_CancellationToken_Wrap>},
        {"engine.CancellationTokenSource", &Bind<engine::CancellationTokenSource, engine_CancellationTokenSource_Wrap>},
        {"engine.ParticleSystem", &Bind<engine::ParticleSystem, engine_ParticleSystem_Wrap>},
        {"engine.ImageGesture", &Bind<engine::ImageGesture, engine_ImageGesture_Wrap>},
    };
    // The array's length is deduced from its rows, so adding or removing one needs no count
    // updated.
    return table;
}

}  // namespace StaticBindings
