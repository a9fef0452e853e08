/*
 * Describes the file bundle loader to the script engine: the shared lifecycle helper receives its
 * Load, and three properties with getters only are chained on before Build.
 */
#include "resources/ResourcesBindings.h"

#include "engine/script/BindingBuilder.h"
#include "resources/GAssetBundleFromFileLoader.h"
#include "resources/LoaderBinding.h"

namespace StaticBindings {

engine::TypeBindingInfo GAssetBundleFromFileLoader_Wrap::GetRegisterInfo() {
    using L = GAssetBundleFromFileLoader;
    return LoaderBindingWithLifecycle<L, GBaseLoader>(&L::Load)
        .Property("Progress", &L::GetProgress)
        .Property("IsFinished", &L::GetIsFinished)
        .Property("Content", &L::GetContent)
        .Build();
}

}  // namespace StaticBindings
