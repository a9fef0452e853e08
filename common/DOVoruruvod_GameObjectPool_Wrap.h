/*
 * Declares the static function that returns the binding description of GameObjectPool.
 */
#pragma once
#include "engine/script/TypeBindingInfo.h"

namespace StaticBindings {

struct DOVoruruvod_GameObjectPool_Wrap {
    static engine::TypeBindingInfo GetRegisterInfo();
};

}  // namespace StaticBindings
