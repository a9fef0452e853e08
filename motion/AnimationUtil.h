#pragma once
// Animation helpers for scripts: an empty event array and copies of clips.
#include <memory>
#include <vector>

#include "engine/animation/AnimationEvent.h"
#include "engine/core/Object.h"
#include "engine/render/AnimationClip.h"

class AnimationUtil : public engine::Object {
public:
    static std::vector<std::shared_ptr<engine::AnimationEvent>> GetEmptyArray() { return {}; }
    // A new clip with the same values; NullReferenceException without one.
    static std::shared_ptr<engine::AnimationClip> Clone(const std::shared_ptr<engine::AnimationClip>& clip);
};
