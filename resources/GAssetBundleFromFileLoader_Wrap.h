/*
 * Declares the function that returns the script binding description of GAssetBundleFromFileLoader.
 */
#pragma once
#include "engine/script/TypeBindingInfo.h"

namespace StaticBindings {

struct GAssetBundleFromFileLoader_Wrap {
    static engine::TypeBindingInfo GetRegisterInfo();
};

}  // namespace StaticBindings
