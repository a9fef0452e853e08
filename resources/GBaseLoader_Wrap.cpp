/*
 * Describes the common loader surface to scripts: the lifecycle methods, the settings, the load
 * state and the three handler lists. Settings have a getter and a setter, while measured state has
 * a getter only.
 */
#include "resources/ResourcesBindings.h"

#include "engine/script/BindingBuilder.h"
#include "resources/GBaseLoader.h"

namespace StaticBindings {

engine::TypeBindingInfo GBaseLoader_Wrap::GetRegisterInfo() {
    using L = GBaseLoader;
    // Scripts cannot construct this type, since it is abstract and its constructor is protected.
    // The methods and several getters are virtual, so a call through these member pointers reaches
    // the override of the concrete loader. Name uses lambdas to forward to the object's own
    // GetName and SetName.
    return engine::BindingBuilder<L>()
        .NoConstructor()
        .Method("Load", &L::Load)
        .Method("Close", &L::Close)
        .Method("Dispose", &L::Dispose)
        .Method("OnTick", &L::OnTick)
        .Method("OnLateTick", &L::OnLateTick)
        .Property("Url", &L::GetUrl, &L::SetUrl)
        .Property("FallbackUrl", &L::GetFallbackUrl, &L::SetFallbackUrl)
        .Property("Name", [](L& l) { return l.GetName(); }, [](L& l, std::string name) { l.SetName(std::move(name)); })
        .Property("TimeOut", &L::GetTimeOut, &L::SetTimeOut)
        .Property("Progress", &L::GetProgress)
        .Property("LoadedBytes", &L::GetLoadedBytes)
        .Property("LoadRate", &L::GetLoadRate)
        .Property("LoadTime", &L::GetLoadTime)
        .Property("IsLoading", &L::GetIsLoading)
        .Property("AutoDispose", &L::GetAutoDispose, &L::SetAutoDispose)
        .Property("AssetBundle", &L::GetAssetBundle)
        .Property("IsAsync", &L::GetIsAsync, &L::SetIsAsync)
        .Property("IsFinished", &L::GetIsFinished)
        .Property("Content", &L::GetContent)
        .Field("OnLoadProgress", &L::OnLoadProgress)
        .Field("OnLoadComplete", &L::OnLoadComplete)
        .Field("OnLoadError", &L::OnLoadError)
        .Build();
}

}  // namespace StaticBindings
