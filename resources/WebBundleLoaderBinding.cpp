/*
 * Gives the two web bundle loaders one set of script members over GBinaryLoader, through lambdas
 * that take the concrete loader type. WebBundleLoader, where some of these members are declared,
 * therefore need not be known to scripts. The debugpath argument is a mutable reference, so
 * ReadFile can write to it.
 */
#include "resources/WebBundleLoaderBinding.h"

#include <string>

#include "engine/script/BindingBuilder.h"
#include "resources/GAssetBundleLoader.h"
#include "resources/GEditorLoader.h"

namespace StaticBindings {

template <class L>
engine::TypeBindingInfo WebBundleLoaderBinding() {
    return engine::BindingBuilder<L>()
        .Constructor(engine::Overloads<L()>())
        .template Base<GBinaryLoader>()
        .OverrideMethod("Dispose", [](L& l) { l.Dispose(); })
        .Method("FileExists", [](L& l, const std::string& path) { return l.FileExists(path); })
        .Method("ReadFile", [](L& l, const std::string& path, std::string& debugpath) { return l.ReadFile(path, debugpath); })
        .Property("AssetBundle", [](L& l) { return l.GetAssetBundle(); })
        .Build();
}

template engine::TypeBindingInfo WebBundleLoaderBinding<GAssetBundleLoader>();
template engine::TypeBindingInfo WebBundleLoaderBinding<GEditorLoader>();

}  // namespace StaticBindings
