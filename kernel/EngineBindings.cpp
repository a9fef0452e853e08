/*
 * Registers the engine's value and scene types with a script environment, pairing each C++ type
 * with its script name and the wrap class that describes it. RegisterEngineTypes does this through
 * the Bind template, then passes the same environment to RegisterEngineAssetTypes for the asset
 * handles and application facts.
 */
#include "kernel/EngineBindings.h"

#include "engine/core/ByteArray.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "kernel/EngineAssetBindings.h"

namespace StaticBindings {

namespace {
// Takes the address of Wrap::GetRegisterInfo without calling it. The compiler does not check that
// Wrap describes T, so the two must be matched by hand in each call.
template <class T, class Wrap>
void Bind(engine::ScriptEnv& env, const char* name) {
    env.AddLazyBindingLoader(engine::TypeOf<T>(name), &Wrap::GetRegisterInfo);
}
}  // namespace

void RegisterEngineTypes(engine::ScriptEnv& env) {
    Bind<engine::ByteArray, engine_ByteArray_Wrap>(env, "engine.ByteArray");
    Bind<engine::Color, engine_Color_Wrap>(env, "engine.Color");
    Bind<engine::SceneComponent, engine_SceneComponent_Wrap>(env, "engine.SceneComponent");
    Bind<engine::SceneObject, engine_SceneObject_Wrap>(env, "engine.SceneObject");
    Bind<engine::Quaternion, engine_Quaternion_Wrap>(env, "engine.Quaternion");
    Bind<engine::Rect, engine_Rect_Wrap>(env, "engine.Rect");
    Bind<engine::Transform, engine_Transform_Wrap>(env, "engine.Transform");
    Bind<engine::Vector2, engine_Vector2_Wrap>(env, "engine.Vector2");
    engine_Vector2_Wrap::InitValueCopy(env);
    Bind<engine::Vector3, engine_Vector3_Wrap>(env, "engine.Vector3");
    Bind<engine::Vector4, engine_Vector4_Wrap>(env, "engine.Vector4");
    RegisterEngineAssetTypes(env);
}

}  // namespace StaticBindings
