/*
 * Builds the record through which scripts see ApplicationKernel, listing its static functions,
 * methods and fields under their script names. The static fields point into KernelState, so a
 * script and native code read the same variables. OnReceiveMessage and GerScreenData have no entry
 * here, since the ApplicationKernel constructor registers them by name.
 */
#include "kernel/KernelBindings.h"

#include "common/ObjectPoolManager.h"
#include "engine/script/BindingBuilder.h"
#include "kernel/ApplicationKernel.h"
#include "kernel/ApplicationTs.h"
#include "kernel/state/KernelState.h"
#include "resources/GResManager.h"

namespace StaticBindings {

engine::TypeBindingInfo ApplicationKernel_Wrap::GetRegisterInfo() {
    using K = ApplicationKernel;
    // The string is what scripts use and the pointer is what native code calls, so a renamed
    // member needs a new pointer but should keep its string.
    return engine::BindingBuilder<K>()
        .Constructor(engine::Overloads<K()>())
        .StaticMethod("OnInitSuccessful", &K::OnInitSuccessful)
        .StaticMethod("GetApplicationTs", &K::GetApplicationTs)
        .StaticMethod("GetObjectPoolManager", &K::GetObjectPoolManager)
        .StaticMethod("GetResManager", &K::GetResManager)
        .StaticMethod("SetProgressBar", &K::SetProgressBar)
        .Method("InitApplicationTS", &K::InitApplicationTS)
        .Method("StartTs", &K::StartTs)
        .Method("InitResManager", &K::InitResManager)
        .Method("CheckExtractResource", &K::CheckExtractResource)
        .Method("InitApplication", &K::InitApplication)
        .Field("testScene", &K::testScene)
        .Field("onNativeMessageReceive", &K::onNativeMessageReceive)
        .StaticField("runtimeBuildVersion", &KernelState::runtimeBuildVersion)
        .StaticField("streamingBuildVersion", &KernelState::streamingBuildVersion)
        .StaticField("persistentBuildVersion", &KernelState::persistentBuildVersion)
        .StaticField("onlineBuildVersion", &KernelState::onlineBuildVersion)
        .StaticField("isDebugEnvironment", &KernelState::isDebugEnvironment)
        .StaticField("height", &KernelState::height)
        .Build();
}

}  // namespace StaticBindings
