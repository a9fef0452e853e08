#pragma once
// An entrance animation for a UI element: a fade in, a scale up from nothing, or a slide in
// from beyond one of the four screen edges back to where the element was laid out. It plays
// once when the component starts; scripts play it again with Execute. Playing an entrance
// while an earlier one of this component still runs (its delay included) first completes the
// earlier one, so the element ends on its layout. Main thread only.
#include <cstdint>
#include <memory>

#include "engine/scene/SceneComponent.h"

namespace engine {
class Animator;
class Tween;
class UIRect;
}  // namespace engine

class HybridUITween : public engine::SceneComponent {
public:
    enum class TweenType : int32_t {
        NONE = 0,
        ALPHA = 1,
        SCALE = 2,
        LEFT_TO_RIGHT = 3,
        RIGHT_TO_LEFT = 4,
        TOP_TO_BOTTOM = 5,
        BOTTOM_TO_TOP = 6,
    };

    HybridUITween();

    TweenType tweenType = TweenType::NONE;
    int32_t easeType = 1;  // the tween engine's easing number
    float delay = 0;
    float duration = 0.3f;
    int32_t beginOffset = 200;

    // The tween started, or none.
    std::shared_ptr<engine::Tween> Execute();
    bool IsPlaying() const { return _isPlaying; }

    // Distances from the element's anchors to the screen edges, in screen pixels.
    struct EdgeDistances {
        float left = 0, right = 0, top = 0, bottom = 0;
    };
    static EdgeDistances GetComponentAnchorToScreenRect(const engine::UIRect& rect);

    void CopyFieldsTo(engine::SceneComponent& clone) const override;

protected:
    void OnStarted() override;

private:
    void OnTweenPlayComplete();
    std::shared_ptr<engine::Tween> Start(engine::UIRect& rect);

    bool _isPlaying = false;
    std::shared_ptr<engine::Tween> current_;
};
