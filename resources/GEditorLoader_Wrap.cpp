/*
 * Leaves the whole script description of GEditorLoader to the template for web bundle loaders,
 * adding no members.
 */
#include "resources/ResourcesBindings.h"

#include "engine/script/BindingBuilder.h"
#include "resources/GEditorLoader.h"
#include "resources/WebBundleLoaderBinding.h"

namespace StaticBindings {

engine::TypeBindingInfo GEditorLoader_Wrap::GetRegisterInfo() { return WebBundleLoaderBinding<GEditorLoader>(); }

}  // namespace StaticBindings
