/*
 * Registers TsHelper for scripts. The autoByNativeBind entry is essential: the installer script
 * stores its binder through it, and GetJsObjectAutoByNative then calls what was stored.
 */
#include "kernel/KernelBindings.h"

#include "engine/script/BindingBuilder.h"
#include "kernel/GJsComponent.h"
#include "kernel/TsHelper.h"

namespace StaticBindings {

engine::TypeBindingInfo TsHelper_Wrap::GetRegisterInfo() {
    return engine::BindingBuilder<TsHelper>()
        .Constructor(engine::Overloads<TsHelper()>())
        .StaticMethod("GetJsObjectAutoByNative", &TsHelper::GetJsObjectAutoByNative)
        .StaticMethod("NativeArray2TsArray", &TsHelper::NativeArray2TsArray)
        .StaticField("autoByNativeBind", &TsHelper::autoByNativeBind)
        .Build();
}

}  // namespace StaticBindings
