/*
 * Describes PlatformUtil to the script engine: a constructor without arguments and the public
 * static tests, bound directly to the C++ functions. The string in each entry is the name given to
 * the binding, so changing one alters what scripts must call. The private
 * GetPlatformForAssetBundles stays native, reached through GetPlatformName.
 */
#include "common/CommonBindings.h"

#include "common/PlatformUtil.h"
#include "engine/script/BindingBuilder.h"

namespace StaticBindings {

engine::TypeBindingInfo PlatformUtil_Wrap::GetRegisterInfo() {
    return engine::BindingBuilder<PlatformUtil>()
        .Constructor(engine::Overloads<PlatformUtil()>())
        .StaticMethod("IsRunInEditor", &PlatformUtil::IsRunInEditor)
        .StaticMethod("IsWindowsPlayer", &PlatformUtil::IsWindowsPlayer)
        .StaticMethod("IsIPhonePlayer", &PlatformUtil::IsIPhonePlayer)
        .StaticMethod("IsAndroidPlayer", &PlatformUtil::IsAndroidPlayer)
        .StaticMethod("GetPlatformName", &PlatformUtil::GetPlatformName)
        .StaticMethod("IsReleaseWindows", &PlatformUtil::IsReleaseWindows)
        .StaticMethod("IsReleaseAndroid", &PlatformUtil::IsReleaseAndroid)
        .StaticMethod("IsReleaseIOS", &PlatformUtil::IsReleaseIOS)
        .Build();
}

}  // namespace StaticBindings
