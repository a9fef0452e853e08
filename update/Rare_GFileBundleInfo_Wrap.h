/*
 * Declares the function that builds the script description of Rare::GFileBundleInfo.
 */
#pragma once
#include "engine/script/TypeBindingInfo.h"

namespace StaticBindings {

struct Rare_GFileBundleInfo_Wrap {
    static engine::TypeBindingInfo GetRegisterInfo();
};

}  // namespace StaticBindings
