/*
 * Leaves the whole script description of GAssetBundleLoader to the template for web bundle
 * loaders, adding no members.
 */
#include "resources/ResourcesBindings.h"

#include "engine/script/BindingBuilder.h"
#include "resources/GAssetBundleLoader.h"
#include "resources/WebBundleLoaderBinding.h"

namespace StaticBindings {

engine::TypeBindingInfo GAssetBundleLoader_Wrap::GetRegisterInfo() { return WebBundleLoaderBinding<GAssetBundleLoader>(); }

}  // namespace StaticBindings
