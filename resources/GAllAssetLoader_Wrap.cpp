/*
 * Describes GAllAssetLoader to the script engine on top of the GAssetLoader binding; Content reads
 * as null, because GetContent returns nothing for this loader.
 */
#include "resources/ResourcesBindings.h"

#include "engine/script/BindingBuilder.h"
#include "resources/GAllAssetLoader.h"
#include "resources/LoaderBinding.h"

namespace StaticBindings {

engine::TypeBindingInfo GAllAssetLoader_Wrap::GetRegisterInfo() {
    using L = GAllAssetLoader;
    return LoaderBinding<L, GAssetLoader>()
        .OverrideMethod("Load", [](L& l) { l.Load(); })
        .Property("Content", [](L& l) { return l.GetContent(); })
        .Build();
}

}  // namespace StaticBindings
