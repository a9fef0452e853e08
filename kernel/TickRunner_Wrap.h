/*
 * Declares the function that returns the script binding description of TickRunner.
 */
#pragma once
#include "engine/script/TypeBindingInfo.h"

namespace StaticBindings {

struct TickRunner_Wrap {
    static engine::TypeBindingInfo GetRegisterInfo();
};

}  // namespace StaticBindings
