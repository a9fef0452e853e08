/*
 * Describes LoadedAssetBundle to scripts, which can construct one from a bundle and a starting
 * count and call its counting and unload methods. Both fields are bound too, so the count can be
 * read without changing it.
 */
#include "resources/ResourcesBindings.h"

#include "engine/script/BindingBuilder.h"
#include "resources/LoadedAssetBundle.h"

namespace StaticBindings {

engine::TypeBindingInfo LoadedAssetBundle_Wrap::GetRegisterInfo() {
    return engine::BindingBuilder<LoadedAssetBundle>()
        .Constructor(engine::Overloads<LoadedAssetBundle(std::shared_ptr<engine::AssetBundle>, int32_t)>())
        .Method("AddReference", &LoadedAssetBundle::AddReference)
        .Method("DeleteReference", &LoadedAssetBundle::DeleteReference)
        .Method("Unload", &LoadedAssetBundle::Unload)
        .Field("assetBundle", &LoadedAssetBundle::assetBundle)
        .Field("referencedCount", &LoadedAssetBundle::referencedCount)
        .Build();
}

}  // namespace StaticBindings
