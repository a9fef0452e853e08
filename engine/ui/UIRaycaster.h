#pragma once
// Pointer hit testing for the UI: a raycaster answers, for one pointer event, which of its
// objects lie under the pointer; the event system asks every active raycaster. Main thread only.
#include <memory>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/SceneComponent.h"

namespace engine {

class Camera;
class SceneObject;
class UIPointerEvent;
class UIRaycaster;

struct UIRaycastHit {
    std::shared_ptr<SceneObject> gameObject;
    std::weak_ptr<UIRaycaster> module;
    float distance = 0;
    float index = 0;
    int depth = 0;
    int sortingLayer = 0;
    int sortingOrder = 0;
    Vector3 worldPosition;
    Vector3 worldNormal;
    Vector2 screenPosition;
    int displayIndex = 0;
};

class UIRaycaster : public SceneComponent {
public:
    // Skip graphics turned away from the viewer.
    bool ignoreReversedGraphics = true;
    // The layers of physics objects that may block hits in front of a graphic; no physics
    // world exists here, so nothing blocks.
    int blockingMask = -1;

    // Appends this raycaster's hits for the event.
    virtual void OnUIRaycast(const UIPointerEvent& eventData, std::vector<UIRaycastHit>& resultAppendList) = 0;
    // The camera through which pointer positions are converted; none for screen overlays.
    virtual std::shared_ptr<Camera> PointerCamera() const { return nullptr; }

    // While enabled a raycaster is one the event system asks.
    void OnEnabled() override;
    void OnDisabled() override;

    void CopyFieldsTo(SceneComponent& clone) const override {
        auto& c = static_cast<UIRaycaster&>(clone);
        c.ignoreReversedGraphics = ignoreReversedGraphics, c.blockingMask = blockingMask;
    }
};

}  // namespace engine
