/*
 * Finds which object should receive a pointer hook and calls that hook on its components. A
 * component's type carries a bit mask of the hooks it handles, so finding a receiver needs no
 * virtual calls to the hooks themselves. SendUp joins the two halves: FindHandler climbs from the
 * hit object, and Send delivers on the object found, without climbing further.
 */
#include "engine/ui/PointerHooks.h"

#include <array>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UIPointerEvent.h"

namespace engine::PointerHooks {

namespace {

// Checks the live state as well as the type, so a disabled component does not make its object a
// receiver.
bool Handles(const SceneComponent& c, PointerHook hook) {
    return c.isActiveAndEnabled() && c.componentType() && (c.componentType()->pointerHooks & hook);
}

bool HasHandler(const SceneObject& o, PointerHook hook) {
    if (!o.activeInHierarchy()) return false;
    for (auto& c : o.components())
        if (Handles(*c, hook)) return true;
    return false;
}

void Call(SceneComponent& c, PointerHook hook, const std::shared_ptr<UIPointerEvent>& e) {
    switch (hook) {
        case kPointerEntered: return c.OnPointerEntered(e);
        case kPointerLeft: return c.OnPointerLeft(e);
        case kPointerPressed: return c.OnPointerPressed(e);
        case kPointerReleased: return c.OnPointerReleased(e);
        case kPointerClicked: return c.OnPointerClicked(e);
        case kDragArmed: return c.OnDragArmed(e);
        case kDragBegan: return c.OnDragBegan(e);
        case kDragged: return c.OnDragged(e);
        case kDragEnded: return c.OnDragEnded(e);
        case kScrolled: return c.OnScrolled(e);
        default: return;
    }
}

}  // namespace

std::shared_ptr<SceneObject> FindHandler(const std::shared_ptr<SceneObject>& hit, PointerHook hook) {
    if (!IsAlive(hit)) return nullptr;
    // An object that is inactive or has no enabled handler is passed over and the climb goes on to
    // its parent.
    for (Transform* t = hit->transformPtr(); t; t = t->parentPtr()) {
        SceneObject* o = t->sceneObject();
        if (o && HasHandler(*o, hook)) return std::static_pointer_cast<SceneObject>(o->shared_from_this());
    }
    return nullptr;
}

bool Send(const std::shared_ptr<SceneObject>& target, PointerHook hook, const std::shared_ptr<UIPointerEvent>& eventData) {
    if (!IsAlive(target) || !HasHandler(*target, hook)) return false;
    // A hook may add or remove components: walk a copy of those whose type handles the hook,
    // skipping those no longer live. Most objects have few: they are held on the stack.
    constexpr size_t kHeld = 8;
    std::array<std::shared_ptr<SceneComponent>, kHeld> held;
    std::vector<std::shared_ptr<SceneComponent>> more;
    size_t count = 0;
    for (auto& c : target->components()) {
        // Tests the type only; whether the component is enabled is decided just before its call,
        // since an earlier hook may change that.
        if (!c->componentType() || !(c->componentType()->pointerHooks & hook)) continue;
        if (count < kHeld) held[count] = c;
        else more.push_back(c);
        ++count;
    }
    for (size_t i = 0; i < count; ++i) {
        // With ten handlers, 0 to 7 come from `held`, and 8 and 9 from `more[0]` and `more[1]`.
        SceneComponent& c = i < kHeld ? *held[i] : *more[i - kHeld];
        if (!Handles(c, hook)) continue;
        // Caught per component, so one that throws does not keep the hook from the rest.
        try {
            Call(c, hook, eventData);
        } catch (const std::exception& e) {
            log::Exception(e);
        }
    }
    return true;
}

std::shared_ptr<SceneObject> SendUp(const std::shared_ptr<SceneObject>& hit, PointerHook hook,
                                    const std::shared_ptr<UIPointerEvent>& eventData) {
    auto target = FindHandler(hit, hook);
    if (target) Send(target, hook, eventData);
    // The receiver is returned whatever its hooks did, so the caller can address later hooks to
    // the same object.
    return target;
}

}  // namespace engine::PointerHooks
