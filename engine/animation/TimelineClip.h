#pragma once
// One clip of a timeline track: where it starts on the timeline and how long it lasts, in
// seconds. Clips belong to their timeline asset: moving one moves it for every player of
// that asset. Main thread only.
#include "engine/core/EngineObject.h"

namespace engine {

class TimelineClip : public EngineObject {
public:
    explicit TimelineClip(double startSeconds = 0, double durationSeconds = 0) : start(startSeconds), duration(durationSeconds) {}
    double start = 0;
    double duration = 0;
};

}  // namespace engine
