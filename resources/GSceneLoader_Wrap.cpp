/*
 * Describes GSceneLoader to the script engine, with GBaseLoader as its base type.
 */
#include "resources/ResourcesBindings.h"

#include "engine/script/BindingBuilder.h"
#include "resources/GSceneLoader.h"
#include "resources/LoaderBinding.h"

namespace StaticBindings {

engine::TypeBindingInfo GSceneLoader_Wrap::GetRegisterInfo() {
    using L = GSceneLoader;
    // Scripts set SceneName before Load, which returns at once on an empty name. Progress and
    // IsFinished have no setter, so they are read-only.
    return LoaderBinding<L, GBaseLoader>()
        .Method("Close", &L::Close)
        .Method("Dispose", &L::Dispose)
        .Method("Load", &L::Load)
        .Method("OnTick", &L::OnTick)
        .Method("OnLateTick", &L::OnLateTick)
        .Property("Progress", &L::GetProgress)
        .Property("IsFinished", &L::GetIsFinished)
        .Property("SceneName", &L::GetSceneName, &L::SetSceneName)
        .Property("LoadSceneMode", &L::GetLoadSceneMode, &L::SetLoadSceneMode)
        .Build();
}

}  // namespace StaticBindings
