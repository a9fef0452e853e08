#include "engine/ui/PointerHooks.h"

#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UIPointerEvent.h"

namespace engine::PointerHooks {

namespace {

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
    for (Transform* t = hit->transformPtr(); t; t = t->parentPtr()) {
        SceneObject* o = t->sceneObject();
        if (o && HasHandler(*o, hook)) return std::static_pointer_cast<SceneObject>(o->shared_from_this());
    }
    return nullptr;
}

bool Send(const std::shared_ptr<SceneObject>& target, PointerHook hook, const std::shared_ptr<UIPointerEvent>& eventData) {
    if (!IsAlive(target) || !HasHandler(*target, hook)) return false;
    // A hook may add or remove components: walk a copy, skipping those no longer live.
    const std::vector<std::shared_ptr<SceneComponent>> components = target->components();
    for (auto& c : components) {
        if (!Handles(*c, hook)) continue;
        try {
            Call(*c, hook, eventData);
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
    return target;
}

}  // namespace engine::PointerHooks
