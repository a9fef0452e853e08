/*
 * Declares the static function that returns the binding description of ObjectPoolManager.
 */
#pragma once
#include "engine/script/TypeBindingInfo.h"

namespace StaticBindings {

struct DOVoruruvod_ObjectPoolManager_Wrap {
    static engine::TypeBindingInfo GetRegisterInfo();
};

}  // namespace StaticBindings
