/*
 * Describes GAssetLoader to scripts: state through getters, and the bundle, asset name and mode as
 * fields. A script sets bundle and name before Load, which otherwise returns without starting
 * anything.
 */
#include "resources/ResourcesBindings.h"

#include "engine/script/BindingBuilder.h"
#include "resources/GAssetLoader.h"
#include "resources/LoaderBinding.h"

namespace StaticBindings {

engine::TypeBindingInfo GAssetLoader_Wrap::GetRegisterInfo() {
    using L = GAssetLoader;
    return LoaderBindingWithLifecycle<L, GBaseLoader>(&L::Load)
        .Property("Progress", &L::GetProgress)
        .Property("IsFinished", &L::GetIsFinished)
        .Property("Content", &L::GetContent)
        .Field("assetBundle", &L::assetBundle)
        .Field("assetName", &L::assetName)
        .Field("isAsync", &L::isAsync)
        .Build();
}

}  // namespace StaticBindings
