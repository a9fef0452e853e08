#pragma once
// How a canvas scales to the screen. Constant pixel size: `scaleFactor`. Scale with screen
// size: against the reference resolution, matching its width (0) or height (1) or between on
// a logarithmic scale, or the smaller (expand) or larger (shrink) of the two ratios. Constant
// physical size: the screen's dots per inch over 96 (96 when the screen tells none).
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
    float scaleFactor = 1;

    float ScaleFactorFor(Vector2 screenSize, float dpi) const;

    void CopyFieldsTo(SceneComponent& clone) const override {
        auto& c = static_cast<CanvasScaler&>(clone);
        c.uiScaleMode = uiScaleMode, c.referenceResolution = referenceResolution;
        c.screenMatchMode = screenMatchMode, c.matchWidthOrHeight = matchWidthOrHeight;
        c.scaleFactor = scaleFactor;
    }
};

}  // namespace engine
