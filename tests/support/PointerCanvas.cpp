/*
 * Sets up the event system and canvas that pointer tests need, and asks the current event system
 * what lies under a point.
 */
#include "PointerCanvas.h"

#include <vector>

#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UIGraphicRaycaster.h"
#include "engine/ui/UIPointerEvent.h"
#include "engine/ui/UIRaycaster.h"

namespace qmtest {

std::shared_ptr<engine::SceneObject> MakePointerCanvas() {
    engine::SceneObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    auto canvas = engine::SceneObject::Create("Canvas");
    canvas->AddComponent<engine::Canvas>();
    canvas->AddComponent<engine::UIGraphicRaycaster>();
    return canvas;
}

std::string FirstHitName(engine::Vector2 at) {
    engine::UIPointerEvent e;
    e.position = at;
    std::vector<engine::UIRaycastHit> hits;
    engine::EventSystem::current()->RaycastAll(e, hits);
    // RaycastAll fills hits front to back, so the first entry is the object a pointer would meet
    // first.
    return hits.empty() ? "" : hits.front().gameObject->GetName();
}

}  // namespace qmtest
