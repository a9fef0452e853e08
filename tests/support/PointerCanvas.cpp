#include "PointerCanvas.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UIGraphicRaycaster.h"

namespace qmtest {

std::shared_ptr<engine::SceneObject> MakePointerCanvas() {
    engine::SceneObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    auto canvas = engine::SceneObject::Create("Canvas");
    canvas->AddComponent<engine::Canvas>();
    canvas->AddComponent<engine::UIGraphicRaycaster>();
    return canvas;
}

}  // namespace qmtest
