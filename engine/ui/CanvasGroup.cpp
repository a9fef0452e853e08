/*
 * Works out how the groups around an element affect its alpha, interactability and raycast
 * blocking, by one climb through the transforms that all three queries share; they differ only in
 * the visitor they pass.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UIComponentKinds.h"

namespace engine {

namespace {

// Calls `visit` on each group that applies, nearest first, until it returns false.
template <class Visit>
void ForEachGroup(const SceneComponent& element, Visit visit) {
    SceneObject* o = element.sceneObject();
    for (Transform* t = o ? o->transformPtr() : nullptr; t; t = t->parentPtr()) {
        bool last = false;
        for (auto& c : t->sceneObject()->components()) {
            if (!(UIKindsOf(*c) & kUIKindCanvasGroup)) continue;
            auto* g = static_cast<CanvasGroup*>(c.get());
            if (!g->isActiveAndEnabled()) continue;
            if (!visit(*g)) return;
            // The flag is acted on only after the whole object is visited, so other groups beside
            // this one still count.
            last = last || g->ignoreParentGroups;
        }
        if (last) return;
    }
}

}  // namespace

float CanvasGroup::AlphaAt(const SceneComponent& element) {
    float a = 1;
    // The comma expression yields true, so the climb goes on: two nested groups of 0.5 give 0.25.
    ForEachGroup(element, [&](const CanvasGroup& g) { return (a *= g.alpha), true; });
    return a;
}

bool CanvasGroup::InteractableAt(const SceneComponent& element) {
    bool ok = true;
    // The assigned value is also the visitor's result, so the first false ends the climb.
    ForEachGroup(element, [&](const CanvasGroup& g) { return ok = g.interactable; });
    return ok;
}

bool CanvasGroup::BlocksRaycastsAt(const SceneComponent& element) {
    bool ok = true;
    ForEachGroup(element, [&](const CanvasGroup& g) { return ok = g.blocksRaycasts; });
    return ok;
}

}  // namespace engine
