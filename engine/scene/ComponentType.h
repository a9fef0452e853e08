#pragma once
// What the engine knows about a component's C++ type: which per-frame hooks it overrides (so
// the frame loops visit only those components) and how to make a fresh instance for cloning.
#include <cstdint>
#include <memory>
#include <type_traits>

namespace engine {

class SceneComponent;

enum ComponentHook : uint32_t {
    kHookFrame = 1u << 0,
    kHookLateFrame = 1u << 1,
    kHookPhysicsStep = 1u << 2,
    kHookAll = kHookFrame | kHookLateFrame | kHookPhysicsStep,
};

struct ComponentTypeInfo {
    uint32_t hooks = kHookAll;
    std::shared_ptr<SceneComponent> (*make)() = nullptr;  // null when T has no default constructor
};

// An override the engine cannot see (for example a non-public one) counts as present.
#define QM_COMPONENT_OVERRIDES(T, Hook)                                                   \
    [] {                                                                                  \
        if constexpr (requires { &T::Hook; })                                             \
            return !std::is_same_v<decltype(&T::Hook), void (SceneComponent::*)()>;       \
        else                                                                              \
            return true;                                                                  \
    }()

template <class T>
const ComponentTypeInfo* ComponentTypeOf() {
    static const ComponentTypeInfo info = [] {
        ComponentTypeInfo i;
        i.hooks = (QM_COMPONENT_OVERRIDES(T, OnFrame) ? kHookFrame : 0u) |
                  (QM_COMPONENT_OVERRIDES(T, OnLateFrame) ? kHookLateFrame : 0u) |
                  (QM_COMPONENT_OVERRIDES(T, OnPhysicsStep) ? kHookPhysicsStep : 0u);
        if constexpr (std::is_default_constructible_v<T>)
            i.make = []() -> std::shared_ptr<SceneComponent> { return std::make_shared<T>(); };
        return i;
    }();
    return &info;
}

#undef QM_COMPONENT_OVERRIDES

}  // namespace engine
