#include "resources/ResourcesBindings.h"

#include "engine/script/BindingBuilder.h"
#include "resources/GAllAssetLoader.h"

namespace StaticBindings {

engine::TypeBindingInfo GAllAssetLoader_Wrap::GetRegisterInfo() {
    using L = GAllAssetLoader;
    return engine::BindingBuilder<L>()
        .Constructor(engine::Overloads<L()>())
        .Base<GAssetLoader>()
        .OverrideMethod("Load", [](L& l) { l.Load(); })
        .Property("Content", [](L& l) { return l.GetContent(); })
        .Build();
}

}  // namespace StaticBindings
