/*
 * Describes AppConst to scripts as a constructible type with two static properties. Each getter
 * builds a new std::string from the constant, so callers receive their own copy.
 */
#include "common/CommonBindings.h"

#include "common/AppConst.h"
#include "engine/script/BindingBuilder.h"

namespace StaticBindings {

engine::TypeBindingInfo DOVoruruvod_AppConst_Wrap::GetRegisterInfo() {
    using DOVoruruvod::AppConst;
    return engine::BindingBuilder<AppConst>()
        .Constructor(engine::Overloads<AppConst()>())
        .StaticProperty("AppName", [] { return std::string(AppConst::AppName); })
        .StaticProperty("AssetDir", [] { return std::string(AppConst::AssetDir); })
        .Build();
}

}  // namespace StaticBindings
