#pragma once
// A UI canvas: the root of a tree of UI graphics, with its sorting among other canvases.
#include <memory>
#include <string>

#include "engine/scene/SceneComponent.h"

namespace engine {

class Camera;

enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

class Canvas : public SceneComponent {
public:
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    bool overrideSorting = false;
    int sortingOrder = 0;
    std::string sortingLayerName = "Default";
    int sortingLayerID = 0;
    float scaleFactor = 1;
    float planeDistance = 100;
    std::weak_ptr<Camera> worldCamera;

    // The nearest canvas at or above this one (itself when it is a root canvas).
    bool isRootCanvas() const;
    // Rebuilds layouts and graphics; nothing is laid out headless, so this only counts calls.
    static void ForceUpdateCanvases();
    static int ForcedUpdateCount();

    void CopyFieldsTo(SceneComponent& clone) const override {
        auto& c = static_cast<Canvas&>(clone);
        c.renderMode = renderMode, c.overrideSorting = overrideSorting, c.sortingOrder = sortingOrder;
        c.sortingLayerName = sortingLayerName, c.sortingLayerID = sortingLayerID, c.scaleFactor = scaleFactor;
        c.planeDistance = planeDistance, c.worldCamera = worldCamera;
    }
};

}  // namespace engine
