#pragma once
// How a canvas scales to the screen: a reference resolution and a width/height match factor
// (0 matches the reference width, 1 the reference height).
#include "engine/math/Vector2.h"
#include "engine/scene/SceneComponent.h"

namespace engine {

enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1, ConstantPhysicalSize = 2 };
enum class ScreenMatchMode { MatchWidthOrHeight = 0, Expand = 1, Shrink = 2 };

class CanvasScaler : public SceneComponent {
public:
    ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
    Vector2 referenceResolution{800, 600};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight = 0;

    void CopyFieldsTo(SceneComponent& clone) const override {
        auto& c = static_cast<CanvasScaler&>(clone);
        c.uiScaleMode = uiScaleMode, c.referenceResolution = referenceResolution;
        c.screenMatchMode = screenMatchMode, c.matchWidthOrHeight = matchWidthOrHeight;
    }
};

}  // namespace engine
