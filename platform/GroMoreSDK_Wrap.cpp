/*
 * Describes GroMoreSDK to the script binding layer under the quoted names. The two ad
 * configuration fields are not listed, so scripts reach them only through these methods.
 */
#include "engine/script/BindingBuilder.h"
#include "platform/GroMoreSDK.h"
#include "platform/PlatformBindings.h"

namespace StaticBindings {

engine::TypeBindingInfo GroMoreSDK_Wrap::GetRegisterInfo() {
    return engine::BindingBuilder<GroMoreSDK>()
        .Constructor(engine::Overloads<GroMoreSDK()>())
        .Method("Init", &GroMoreSDK::Init)
        .Method("HasRewardAD", &GroMoreSDK::HasRewardAD)
        .Method("LoadAD", &GroMoreSDK::LoadAD)
        .Method("ShowAD", &GroMoreSDK::ShowAD)
        .Method("ShowBanner", &GroMoreSDK::ShowBanner)
        .Build();
}

}  // namespace StaticBindings
