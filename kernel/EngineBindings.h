#pragma once
// Bindings of the engine layer's types that scripts need, registered before the system's own.
// Script names live under the namespace "engine" (native.engine.Vector2).
#include "engine/script/ScriptEnv.h"
#include "engine/script/TypeBindingInfo.h"

namespace StaticBindings {

void RegisterEngineTypes(engine::ScriptEnv& env);

#define QM_ENGINE_WRAP(Name)                              \
    struct engine_##Name##_Wrap {                         \
        static engine::TypeBindingInfo GetRegisterInfo(); \
    };
QM_ENGINE_WRAP(Vector3)
QM_ENGINE_WRAP(Vector4)
QM_ENGINE_WRAP(Quaternion)
QM_ENGINE_WRAP(Color)
QM_ENGINE_WRAP(Rect)
QM_ENGINE_WRAP(ByteArray)
QM_ENGINE_WRAP(SceneObject)
QM_ENGINE_WRAP(SceneComponent)
QM_ENGINE_WRAP(Transform)
#undef QM_ENGINE_WRAP

struct engine_Vector2_Wrap {
    static engine::TypeBindingInfo GetRegisterInfo();
    // Moves 2-D vectors across the bridge by value; registered right after the type's loader.
    static void InitValueCopy(engine::ScriptEnv& env);
};

}  // namespace StaticBindings
