/*
 * Turns the screen's size or density into one scale factor, by the mode the scaler is set to.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

namespace engine {

float CanvasScaler::ScaleFactorFor(Vector2 screen, float dpi) const {
    switch (uiScaleMode) {
        case ScaleMode::ConstantPixelSize: return scaleFactor;
        case ScaleMode::ConstantPhysicalSize: return (dpi > 0 ? dpi : 96.0f) / 96.0f;
        case ScaleMode::ScaleWithScreenSize: break;
    }
    // Written as a negated test so that a NaN size also gives 1, and the divisions and logarithms
    // below see only positive values.
    if (!(referenceResolution.x > 0 && referenceResolution.y > 0 && screen.x > 0 && screen.y > 0)) return 1;
    const float w = screen.x / referenceResolution.x, h = screen.y / referenceResolution.y;
    switch (screenMatchMode) {
        case ScreenMatchMode::Expand: return std::min(w, h);
        case ScreenMatchMode::Shrink: return std::max(w, h);
        case ScreenMatchMode::MatchWidthOrHeight: break;
    }
    const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    // Blending logarithms makes opposite ratios cancel: w = 2, h = 0.5 and match 0.5 give 1, where
    // a plain average would give 1.25.
    return std::exp2(std::log2(w) + (std::log2(h) - std::log2(w)) * match);
}

}  // namespace engine
