/*
 * Declares the function that supplies ITicker's script binding.
 */
#pragma once
#include "engine/script/TypeBindingInfo.h"

namespace StaticBindings {

struct ITicker_Wrap {
    static engine::TypeBindingInfo GetRegisterInfo();
};

}  // namespace StaticBindings
