#include "engine/ui/UIGraphic.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UIHitTestFilter.h"

namespace engine {

std::shared_ptr<Canvas> UIGraphic::canvas() const { return GetComponentInParent<Canvas>(true); }

float UIGraphic::inheritedAlpha() const { return color.a * CanvasGroup::AlphaAt(*this); }

bool UIGraphic::Raycast(Vector2 screenPoint, const std::shared_ptr<Camera>& eventCamera) const {
    if (!CanvasGroup::BlocksRaycastsAt(*this)) return false;
    SceneObject* o = sceneObject();
    for (Transform* t = o ? o->transformPtr() : nullptr; t; t = t->parentPtr()) {
        bool atCanvas = false;
        for (auto& c : t->sceneObject()->components()) {
            if (auto* filter = dynamic_cast<UIHitTestFilter*>(c.get()); filter && c->isActiveAndEnabled())
                if (!filter->OnHitTest(screenPoint, eventCamera)) return false;
            atCanvas = atCanvas || dynamic_cast<Canvas*>(c.get());
        }
        if (atCanvas) break;
    }
    return true;
}

void UIGraphic::OnEnabled() {
    if (auto c = canvas()) c->RegisterGraphic(std::static_pointer_cast<UIGraphic>(shared_from_this()));
}

void UIGraphic::OnDisabled() {
    if (auto c = registeredWith_.lock()) c->UnregisterGraphic(*this);
    registeredWith_.reset();
    depth_ = -1;
}

}  // namespace engine
