/*
 * Builds the record through which scripts see ApplicationTs, including the three per-frame
 * delegates that a script sets to be called by the host.
 */
#include "kernel/KernelBindings.h"

#include "engine/script/BindingBuilder.h"
#include "kernel/ApplicationTs.h"

namespace StaticBindings {

engine::TypeBindingInfo ApplicationTs_Wrap::GetRegisterInfo() {
    // The script name GetJsEnv is bound to GetJsEnvHandle, so scripts receive the JsEnvHandle
    // object and not the bare ScriptEnv pointer that native callers get.
    return engine::BindingBuilder<ApplicationTs>()
        .Constructor(engine::Overloads<ApplicationTs()>())
        .StaticMethod("GetJsEnv", &ApplicationTs::GetJsEnvHandle)
        .Method("InCloud", &ApplicationTs::InCloud)
        .Method("Init", &ApplicationTs::Init)
        .Method("InitStart", &ApplicationTs::InitStart)
        .Field("updateDelegate", &ApplicationTs::updateDelegate)
        .Field("fixedUpdateDelegate", &ApplicationTs::fixedUpdateDelegate)
        .Field("lateUpdateDelegate", &ApplicationTs::lateUpdateDelegate)
        .Field("_JsDebugger", &ApplicationTs::_JsDebugger)
        .StaticField("_Instance", &ApplicationTs::_Instance)
        .Build();
}

}  // namespace StaticBindings
