#include "resources/ResourcesBindings.h"

#include "engine/script/BindingBuilder.h"
#include "resources/GAssetLoader.h"

namespace StaticBindings {

engine::TypeBindingInfo GAssetLoader_Wrap::GetRegisterInfo() {
    using L = GAssetLoader;
    return engine::BindingBuilder<L>()
        .Constructor(engine::Overloads<L()>())
        .Base<GBaseLoader>()
        .Method("Load", &L::Load)
        .Method("Close", &L::Close)
        .Method("OnTick", &L::OnTick)
        .Method("OnLateTick", &L::OnLateTick)
        .Method("Dispose", &L::Dispose)
        .Property("Progress", &L::GetProgress)
        .Property("IsFinished", &L::GetIsFinished)
        .Property("Content", &L::GetContent)
        .Field("assetBundle", &L::assetBundle)
        .Field("assetName", &L::assetName)
        .Field("isAsync", &L::isAsync)
        .Build();
}

}  // namespace StaticBindings
