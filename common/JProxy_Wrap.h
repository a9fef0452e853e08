/*
 * Declares the static function that returns the binding description of JProxy.
 */
#pragma once
#include "engine/script/TypeBindingInfo.h"

namespace StaticBindings {

struct JProxy_Wrap {
    static engine::TypeBindingInfo GetRegisterInfo();
};

}  // namespace StaticBindings
