#include "engine/ui/Canvas.h"

#include "engine/scene/SceneObject.h"

namespace engine {

namespace {
int& ForcedUpdates() {
    static int count = 0;
    return count;
}
}  // namespace

bool Canvas::isRootCanvas() const {
    auto t = transform();
    if (!t) return true;
    for (auto p = t->parent(); p; p = p->parent())
        if (p->gameObject() && p->gameObject()->GetComponent<Canvas>()) return false;
    return true;
}

void Canvas::ForceUpdateCanvases() { ++ForcedUpdates(); }
int Canvas::ForcedUpdateCount() { return ForcedUpdates(); }

}  // namespace engine
