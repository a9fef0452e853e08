#include "resources/ResourcesBindings.h"

#include "engine/script/BindingBuilder.h"
#include "resources/GAssetBundleFromFileLoader.h"

namespace StaticBindings {

engine::TypeBindingInfo GAssetBundleFromFileLoader_Wrap::GetRegisterInfo() {
    using L = GAssetBundleFromFileLoader;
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
        .Build();
}

}  // namespace StaticBindings
