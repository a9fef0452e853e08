#pragma once
// The owning pointer of an engine object from a plain pointer to it, for code that receives
// `this` or a raw pointer and must hand out or keep a reference.
#include <memory>

#include "engine/core/Object.h"

namespace engine {

template <class T>
std::shared_ptr<T> SharedFrom(const T* p) {
    if (!p) return nullptr;
    auto self = const_cast<T*>(p)->weak_from_this().lock();
    return self ? std::static_pointer_cast<T>(self) : nullptr;
}

}  // namespace engine
