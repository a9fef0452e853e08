/*
 * Exposes the shared scene-object slots to scripts as static fields, so a script's assignment
 * lands in the same variables that native code uses.
 */
#include "kernel/KernelBindings.h"

#include "engine/scene/SceneObject.h"
#include "engine/script/BindingBuilder.h"
#include "kernel/NativeGlobal.h"

namespace StaticBindings {

engine::TypeBindingInfo NativeGlobal_Wrap::GetRegisterInfo() {
    return engine::BindingBuilder<NativeGlobal>()
        .Constructor(engine::Overloads<NativeGlobal()>())
        .StaticField("faceCamera", &NativeGlobal::faceCamera)
        .StaticField("mainPlayer", &NativeGlobal::mainPlayer)
        .Build();
}

}  // namespace StaticBindings
