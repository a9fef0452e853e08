#pragma once
// The binding both web bundle loaders share (GAssetBundleLoader, GEditorLoader): the same
// members over their own type; made for those two in WebBundleLoaderBinding.cpp.
#include "engine/script/TypeBindingInfo.h"

namespace StaticBindings {

template <class L>
engine::TypeBindingInfo WebBundleLoaderBinding();

}  // namespace StaticBindings
