#include "engine/bindings/EngineBindings.h"

#include "engine/assets/TextAsset.h"
#include "engine/bindings/ApplicationFacts.h"
#include "engine/core/ByteArray.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/script/Bind.h"
#include "engine/tween/Sequence.h"

namespace StaticBindings {

namespace {

void BindVector2(engine::ScriptEnv& env, std::string_view fullName) {
    engine::Bind<engine::Vector2, engine_Vector2_Wrap>(env, fullName);
    engine_Vector2_Wrap::InitValueCopy(env);
}

}  // namespace

engine::BindingTable EngineBindings() {
    using engine::Bind;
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
    };
    return table;
}

}  // namespace StaticBindings
