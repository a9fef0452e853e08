/*
 * Plays an entrance by putting the element in its start pose at once and tweening it back. Execute
 * checks the settings, finishes an earlier run and calls Start, which reads the layout, sets the
 * pose and creates the tween; Execute then adds easing and delay. The playing flag is cleared by a
 * timed call, registered by name in the constructor, not by the tween itself.
 */
#include "ui/screen/HybridUITween.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/core/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UIRect.h"

namespace {
constexpr const char* kOnComplete = "OnTweenPlayComplete";
}

HybridUITween::HybridUITween() { RegisterMethod(kOnComplete, &HybridUITween::OnTweenPlayComplete); }

void HybridUITween::OnStarted() { Execute(); }

void HybridUITween::OnTweenPlayComplete() { _isPlaying = false; }

HybridUITween::EdgeDistances HybridUITween::GetComponentAnchorToScreenRect(const engine::UIRect& rect) {
    // Smaller screens count as 1334 by 750. An element anchored at the centre of a 1920 by 1080
    // screen gets 960 left and right, 540 top and bottom.
    const float w = std::max(1334.0f, static_cast<float>(engine::GetScreen().width));
    const float h = std::max(750.0f, static_cast<float>(engine::GetScreen().height));
    return {rect.anchorMin().x * w, (1 - rect.anchorMax().x) * w, (1 - rect.anchorMin().y) * h, rect.anchorMax().y * h};
}

std::shared_ptr<engine::Tween> HybridUITween::Execute() {
    auto rect = GetComponent<engine::UIRect>();
    if (!rect) return nullptr;
    // Scripts can store any number here; NONE and values outside the enum leave without touching
    // an entrance that is still running.
    if (tweenType < TweenType::ALPHA || tweenType > TweenType::BOTTOM_TO_TOP) return nullptr;
    // An earlier entrance still running lands first: its end is the layout this one reads.
    if (current_ && current_->IsActive()) {
        // Moving it out empties current_, so an Execute called from a completion callback does not
        // complete this tween a second time.
        auto earlier = std::move(current_);
        earlier->Complete();
        earlier->Kill();
    }
    auto tween = Start(*rect);
    if (!tween) return nullptr;
    tween->SetEase(engine::EaseFromNumber(easeType)).SetDelay(delay);
    current_ = tween;
    _isPlaying = true;
    // The last run's timer would otherwise clear the flag during this one. With the default delay
    // 0 and duration 0.3 the new call comes after 0.5 s.
    CancelInvoke(kOnComplete);
    Invoke(kOnComplete, tween->Delay() + tween->FullDuration() + 0.2f);
    return tween;
}

std::shared_ptr<engine::Tween> HybridUITween::Start(engine::UIRect& rect) {
    namespace tw = engine::Tweens;
    const EdgeDistances d = GetComponentAnchorToScreenRect(rect);
    const engine::Vector2 end = rect.anchoredPosition();
    const engine::Vector2 size = rect.sizeDelta();
    const float offset = static_cast<float>(beginOffset);
    switch (tweenType) {
        case TweenType::ALPHA: {
            auto group = GetComponent<engine::CanvasGroup>();
            if (!group) group = gameObject()->AddComponent<engine::CanvasGroup>();
            group->alpha = 0;
            return tw::Fade(*group, 1, duration);
        }
        case TweenType::SCALE: {
            // Held weakly so that the tween's callback does not keep the Animator alive; it may be
            // gone when the tween ends.
            std::weak_ptr<engine::Animator> animator = GetComponent<engine::Animator>();
            if (auto a = animator.lock()) a->SetEnabled(false);
            auto t = transform();
            t->SetLocalScale(engine::Vector3::zero());
            auto tween = tw::Scale(*t, 1, duration);
            tween->OnComplete([animator] {
                if (auto a = animator.lock(); engine::IsAlive(a)) a->SetEnabled(true);
            });
            return tween;
        }
        case TweenType::LEFT_TO_RIGHT:
            // A centred element 300 wide on a 1920-wide screen starts at -960 - 300 - 200 = -1460
            // with the default offset.
            rect.SetAnchoredPosition({-d.left - size.x - offset, end.y});
            return tw::AnchorPosX(rect, end.x, duration);
        case TweenType::RIGHT_TO_LEFT:
            rect.SetAnchoredPosition({d.right + size.x + offset, end.y});
            return tw::AnchorPosX(rect, end.x, duration);
        case TweenType::TOP_TO_BOTTOM:
            rect.SetAnchoredPosition({end.x, d.top + size.y + offset});
            return tw::AnchorPosY(rect, end.y, duration);
        case TweenType::BOTTOM_TO_TOP:
            rect.SetAnchoredPosition({end.x, -d.bottom - size.y - offset});
            return tw::AnchorPosY(rect, end.y, duration);
        case TweenType::NONE: break;
    }
    return nullptr;
}

void HybridUITween::CopyFieldsTo(engine::SceneComponent& clone) const {
    // The running tween and the playing flag are not copied; the clone plays its own entrance when
    // it starts.
    auto& c = static_cast<HybridUITween&>(clone);
    c.tweenType = tweenType, c.easeType = easeType, c.delay = delay, c.duration = duration, c.beginOffset = beginOffset;
}
