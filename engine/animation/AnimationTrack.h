#pragma once
// An animation track of a timeline: a name and its clips in the track's order. The clips
// belong to the timeline asset. Main thread only.
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/TimelineClip.h"
#include "engine/core/EngineObject.h"

namespace engine {

class AnimationTrack : public EngineObject {
public:
    using EngineObject::EngineObject;
    std::vector<std::shared_ptr<TimelineClip>> clips;
};

}  // namespace engine
