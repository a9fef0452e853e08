#include "engine/ui/UIComponentKinds.h"

#include "engine/scene/ComponentType.h"
#include "engine/scene/SceneComponent.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UIGraphic.h"
#include "engine/ui/UIHitTestFilter.h"
#include "engine/ui/UIMeshModifier.h"
#include "engine/ui/UIRect.h"

namespace engine {

namespace {
uint32_t Test(const SceneComponent& c) {
    return (dynamic_cast<const UIGraphic*>(&c) ? kUIKindGraphic : 0u) |
           (dynamic_cast<const UIMeshModifier*>(&c) ? kUIKindMeshModifier : 0u) |
           (dynamic_cast<const UIHitTestFilter*>(&c) ? kUIKindHitTestFilter : 0u) |
           (dynamic_cast<const Canvas*>(&c) ? kUIKindCanvas : 0u) | (dynamic_cast<const UIRect*>(&c) ? kUIKindRect : 0u) |
           (dynamic_cast<const CanvasGroup*>(&c) ? kUIKindCanvasGroup : 0u);
}
}  // namespace

uint32_t UIKindsOf(const SceneComponent& c) {
    const ComponentTypeInfo* type = c.componentType();
    // Records made by ComponentTypeOf<T> belong to one type each; the engine's record for
    // components it knows nothing about is shared by many: it claims every hook and has no
    // factory (a rare own type that looks the same is merely tested each time).
    if (!type) return Test(c);
    const bool shared = !type->make && type->hooks == kHookAll && type->pointerHooks == kPointerHookAll;
    if (shared) return Test(c);
    if (!type->rolesKnown) {
        type->roles = Test(c);
        type->rolesKnown = true;
    }
    return type->roles;
}

SceneComponent* FirstOfKind(const SceneObject& o, uint32_t kind) {
    for (auto& c : o.components())
        if (UIKindsOf(*c) & kind) return c.get();
    return nullptr;
}

}  // namespace engine
