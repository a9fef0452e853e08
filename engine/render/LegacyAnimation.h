#pragma once
// The legacy animation component: one state per clip, by clip name, with its playback speed
// and normalised time. Headless: nothing samples the clips. Main thread only.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/SceneComponent.h"

namespace engine {

class AnimationState : public Object {
public:
    explicit AnimationState(std::string clipName) : Object(clipName), name(std::move(clipName)) {}
    std::string name;
    float speed = 1;
    float normalizedTime = 0;
    float weight = 0;
    bool enabled = false;
};

class Animation : public SceneComponent {
public:
    // Adds a clip's state, or returns the existing one.
    std::shared_ptr<AnimationState> AddClip(const std::string& clipName) {
        if (auto s = GetState(clipName)) return s;
        states_.push_back(std::make_shared<AnimationState>(clipName));
        return states_.back();
    }
    // The clip's state, none when the component has no such clip.
    std::shared_ptr<AnimationState> GetState(const std::string& clipName) const {
        for (auto& s : states_)
            if (s->name == clipName) return s;
        return nullptr;
    }
    const std::vector<std::shared_ptr<AnimationState>>& states() const { return states_; }

    void CopyFieldsTo(SceneComponent& clone) const override {
        auto& c = static_cast<Animation&>(clone);
        for (auto& s : states_) {
            auto copy = c.AddClip(s->name);
            copy->speed = s->speed, copy->normalizedTime = s->normalizedTime;
            copy->weight = s->weight, copy->enabled = s->enabled;
        }
    }

private:
    std::vector<std::shared_ptr<AnimationState>> states_;
};

}  // namespace engine
