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
    int targetDisplay = 0;  // screen-overlay canvases; a camera canvas shows on its camera's

    // The nearest canvas at or above this one (itself when it is a root canvas).
    bool isRootCanvas() const;
    // A root canvas driven by its render mode: a screen-overlay canvas (or a camera canvas
    // without a live camera) spans the screen in pixels, its centre at the screen's centre and
    // its scale the scale factor; a camera canvas faces its camera at `planeDistance`, scaled
    // to fill the camera's view. Its rectangle measures the screen (or the camera's pixel
    // rect) over the scale factor, which comes from a CanvasScaler on the same object when
    // there is one. World-space and nested canvases are left as they are.
    void ApplyRootLayout();
    // The display this canvas shows on.
    int displayIndex() const;

    // Rebuilds layouts and graphics; nothing is laid out headless, so this only counts calls.
    static void ForceUpdateCanvases();
    static int ForcedUpdateCount();

    void CopyFieldsTo(SceneComponent& clone) const override {
        auto& c = static_cast<Canvas&>(clone);
        c.renderMode = renderMode, c.overrideSorting = overrideSorting, c.sortingOrder = sortingOrder;
        c.sortingLayerName = sortingLayerName, c.sortingLayerID = sortingLayerID, c.scaleFactor = scaleFactor;
        c.planeDistance = planeDistance, c.worldCamera = worldCamera, c.targetDisplay = targetDisplay;
    }
};

}  // namespace engine
