/*
 * Declares the hook that supplies LoadedAssetBundle's script binding description.
 */
#pragma once
#include "engine/script/TypeBindingInfo.h"

namespace StaticBindings {

struct LoadedAssetBundle_Wrap {
    static engine::TypeBindingInfo GetRegisterInfo();
};

}  // namespace StaticBindings
