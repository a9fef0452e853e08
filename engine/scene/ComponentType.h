#pragma once
// What the engine knows about a component's C++ type: which per-frame hooks it overrides (so
// the frame loops visit only those components), which pointer hooks it handles (so the UI
// event system sends each only to components that answer it), how to make a fresh instance
// (cloning, and adding by type from scripts) and which components are of the type (lookups by
// type find subclasses too).
#include <cstdint>
#include <memory>
#include <type_traits>

namespace engine {

class SceneComponent;
class UIPointerEvent;

enum ComponentHook : uint32_t {
    kHookFrame = 1u << 0,
    kHookLateFrame = 1u << 1,
    kHookPhysicsStep = 1u << 2,
    kHookAll = kHookFrame | kHookLateFrame | kHookPhysicsStep,
};

// The pointer hooks, one bit each.
enum PointerHook : uint32_t {
    kPointerEntered = 1u << 0,
    kPointerLeft = 1u << 1,
    kPointerPressed = 1u << 2,
    kPointerReleased = 1u << 3,
    kPointerClicked = 1u << 4,
    kDragArmed = 1u << 5,
    kDragBegan = 1u << 6,
    kDragged = 1u << 7,
    kDragEnded = 1u << 8,
    kScrolled = 1u << 9,
    kPointerHookAll = (1u << 10) - 1,
};

struct ComponentTypeInfo {
    uint32_t hooks = kHookAll;
    uint32_t pointerHooks = kPointerHookAll;
    std::shared_ptr<SceneComponent> (*make)() = nullptr;  // null when T has no default constructor
    bool (*isInstance)(const SceneComponent&) = nullptr;   // a T, or of a type derived from T
    // Roles a higher layer works out once per type and keeps with its record (the UI layer's
    // kinds, engine/ui/UIComponentKinds.h); meaningful once `rolesKnown` is set. Main thread only.
    mutable uint32_t roles = 0;
    mutable bool rolesKnown = false;
};

// An override the engine cannot see (for example a non-public one) counts as present.
#define QM_COMPONENT_OVERRIDES(T, Hook)                                                   \
    [] {                                                                                  \
        if constexpr (requires { &T::Hook; })                                             \
            return !std::is_same_v<decltype(&T::Hook), void (SceneComponent::*)()>;       \
        else                                                                              \
            return true;                                                                  \
    }()

#define QM_COMPONENT_HANDLES(T, Hook)                                                                         \
    [] {                                                                                                     \
        if constexpr (requires { &T::Hook; })                                                                \
            return !std::is_same_v<decltype(&T::Hook),                                                       \
                                   void (SceneComponent::*)(const std::shared_ptr<UIPointerEvent>&)>;        \
        else                                                                                                 \
            return true;                                                                                     \
    }()

template <class T>
const ComponentTypeInfo* ComponentTypeOf() {
    static const ComponentTypeInfo info = [] {
        ComponentTypeInfo i;
        i.hooks = (QM_COMPONENT_OVERRIDES(T, OnFrame) ? kHookFrame : 0u) |
                  (QM_COMPONENT_OVERRIDES(T, OnLateFrame) ? kHookLateFrame : 0u) |
                  (QM_COMPONENT_OVERRIDES(T, OnPhysicsStep) ? kHookPhysicsStep : 0u);
        i.pointerHooks = (QM_COMPONENT_HANDLES(T, OnPointerEntered) ? kPointerEntered : 0u) |
                         (QM_COMPONENT_HANDLES(T, OnPointerLeft) ? kPointerLeft : 0u) |
                         (QM_COMPONENT_HANDLES(T, OnPointerPressed) ? kPointerPressed : 0u) |
                         (QM_COMPONENT_HANDLES(T, OnPointerReleased) ? kPointerReleased : 0u) |
                         (QM_COMPONENT_HANDLES(T, OnPointerClicked) ? kPointerClicked : 0u) |
                         (QM_COMPONENT_HANDLES(T, OnDragArmed) ? kDragArmed : 0u) |
                         (QM_COMPONENT_HANDLES(T, OnDragBegan) ? kDragBegan : 0u) |
                         (QM_COMPONENT_HANDLES(T, OnDragged) ? kDragged : 0u) |
                         (QM_COMPONENT_HANDLES(T, OnDragEnded) ? kDragEnded : 0u) |
                         (QM_COMPONENT_HANDLES(T, OnScrolled) ? kScrolled : 0u);
        if constexpr (std::is_default_constructible_v<T>)
            i.make = []() -> std::shared_ptr<SceneComponent> { return std::make_shared<T>(); };
        i.isInstance = [](const SceneComponent& c) {
            if constexpr (std::is_same_v<T, SceneComponent>) return (void)c, true;
            else return dynamic_cast<const T*>(&c) != nullptr;
        };
        return i;
    }();
    return &info;
}

#undef QM_COMPONENT_OVERRIDES
#undef QM_COMPONENT_HANDLES

}  // namespace engine
