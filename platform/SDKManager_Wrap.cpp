/*
 * Describes SDKManager to the script engine: a constructor without arguments and the static
 * methods, each bound under its C++ name. A renamed string here changes what scripts must call.
 */
#include "engine/scene/SceneObject.h"
#include "engine/script/BindingBuilder.h"
#include "platform/PlatformBindings.h"
#include "platform/SDKManager.h"

namespace StaticBindings {

engine::TypeBindingInfo SDKManager_Wrap::GetRegisterInfo() {
    return engine::BindingBuilder<SDKManager>()
        .Constructor(engine::Overloads<SDKManager()>())
        .StaticMethod("Init", &SDKManager::Init)
        .StaticMethod("GetADManager", &SDKManager::GetADManager)
        .StaticMethod("GetAnalysis", &SDKManager::GetAnalysis)
        .StaticMethod("GetCorvidaSDK", &SDKManager::GetCorvidaSDK)
        .StaticMethod("OnQuit", &SDKManager::OnQuit)
        .Build();
}

}  // namespace StaticBindings
