#include "resources/GAssetBundleLoader_Wrap.h"

#include "engine/script/BindingBuilder.h"
#include "resources/GAssetBundleLoader.h"

namespace StaticBindings {

engine::TypeBindingInfo GAssetBundleLoader_Wrap::GetRegisterInfo() {
    using L = GAssetBundleLoader;
    return engine::BindingBuilder<L>()
        .Constructor(engine::Overloads<L()>())
        .Base<GBinaryLoader>()
        .OverrideMethod("Dispose", [](L& l) { l.Dispose(); })
        .Method("FileExists", [](L& l, const std::string& path) { return l.FileExists(path); })
        .Method("ReadFile", [](L& l, const std::string& path, std::string& debugpath) { return l.ReadFile(path, debugpath); })
        .Property("AssetBundle", [](L& l) { return l.GetAssetBundle(); })
        .Build();
}

}  // namespace StaticBindings
