#include "engine/tween/TweenManager.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/scene/Player.h"
#include "engine/tween/TweenSettings.h"

namespace engine {

TweenManager& TweenManager::Get() {
    static TweenManager manager;
    return manager;
}

TweenManager::TweenManager() {
    Player::Get().AddFrameCallback([this] { Update(); });
    Player::AddResetHook([this] { Clear(); });
}

void TweenManager::Clear() {
    tweens_.clear();
    records_.clear();
    recording_ = false;
    sweep_ = false;
}

void TweenManager::Add(const std::shared_ptr<Tween>& tween, std::string kind, Vector4 value) {
    if (!tween) return;
    tweens_.push_back(tween);
    if (recording_) records_.push_back({std::move(kind), tween->Target(), tween, value});
}

int TweenManager::ActiveCount() const {
    return static_cast<int>(std::count_if(tweens_.begin(), tweens_.end(), [](auto& t) { return t->IsActive(); }));
}

int TweenManager::KillTweensOf(const Object* target, bool complete) {
    if (!target) return 0;
    int n = 0;
    const auto snapshot = tweens_;  // callbacks may start or kill tweens
    for (auto& t : snapshot)
        if (t->IsActive() && !t->InSequence() && t->Target() == target) {
            t->Kill(complete);
            ++n;
        }
    return n;
}

void TweenManager::Update() {
    const Clock& clock = GameClock();
    const bool smooth = TweenSettings::Get().useSmoothDeltaTime;
    const float scaled = clock.TimeScale() == 0 ? 0 : (smooth ? clock.SmoothDeltaTime() : clock.DeltaTime());
    const float unscaled = clock.UnscaledDeltaTime();
    // Tweens started during the pass wait for the next frame. The list may grow meanwhile, so
    // each is reached by index; the objects themselves do not move, and nothing leaves the
    // list before the sweep below.
    const size_t n = tweens_.size();
    for (size_t i = 0; i < n; ++i) {
        Tween* t = tweens_[i].get();
        if (t->IsActive() && !t->InSequence()) t->Advance(t->Unscaled() ? unscaled : scaled);
    }
    // Only when some tween left, so that a frame where none did reads each one once. Cleared
    // first: a tween dropped here may, as it goes, kill another one, which leaves next time.
    if (!sweep_) return;
    sweep_ = false;
    std::erase_if(tweens_, [](const std::shared_ptr<Tween>& t) { return !t->IsActive() || t->InSequence(); });
}

}  // namespace engine
