/*
 * Declares the function that supplies the frame timer's script binding.
 */
#pragma once
#include "engine/script/TypeBindingInfo.h"

namespace StaticBindings {

struct EnterFrameTimer_Wrap {
    static engine::TypeBindingInfo GetRegisterInfo();
};

}  // namespace StaticBindings
