#pragma once
// The binding both web bundle loaders share (GAssetBundleLoader, GEditorLoader): the same
// members over their own type.
#include <string>

#include "engine/script/TypeBindingInfo.h"
#include "resources/GBinaryLoader.h"
#include "resources/LoaderBinding.h"

namespace StaticBindings {

template <class L>
engine::TypeBindingInfo WebBundleLoaderBinding() {
    return LoaderBinding<L, GBinaryLoader>()
        .OverrideMethod("Dispose", [](L& l) { l.Dispose(); })
        .Method("FileExists", [](L& l, const std::string& path) { return l.FileExists(path); })
        .Method("ReadFile", [](L& l, const std::string& path, std::string& debugpath) { return l.ReadFile(path, debugpath); })
        .Property("AssetBundle", [](L& l) { return l.GetAssetBundle(); })
        .Build();
}

}  // namespace StaticBindings
