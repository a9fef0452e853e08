/*
 * Slides an object along a fixed offset by the game clock. OnStarted records the start time and
 * both end points, and OnFrame computes the position afresh from the elapsed time, so no error
 * builds up between frames.
 */
#include "motion/KobuPositionLineMove.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/core/Runtime.h"
#include "engine/scene/Transform.h"
#include "motion/ComponentTransform.h"

void KobuPositionLineMove::OnStarted() {
    startMoveTime = engine::GameClock().Time();
    startPos = motion::TransformOf(*this).position();
    endPos = startPos + moveOffsetVector;
    isStop = false;
}

void KobuPositionLineMove::OnFrame() {
    // The moveTime test also keeps the division below from dividing by zero.
    if (isStop || moveTime <= 0) return;
    engine::Transform& transform = motion::TransformOf(*this);
    const float now = engine::GameClock().Time();
    // With a moveTime of 2 and 0.5 seconds elapsed, t is 0.25, a quarter of the offset.
    const float t = std::clamp((now - startMoveTime) / moveTime, 0.0f, 1.0f);
    if (t >= 1) {
        if (once) {
            transform.SetPosition(endPos);  // the pass ends on its end point
            isStop = true;
        } else {
            // The next pass counts from the current time, so any overshoot past moveTime is
            // dropped.
            startMoveTime = now;
            transform.SetPosition(startPos);
        }
        return;
    }
    transform.SetPosition(startPos + (endPos - startPos) * t);
}

void KobuPositionLineMove::CopyFieldsTo(engine::SceneComponent& clone) const {
    auto& c = static_cast<KobuPositionLineMove&>(clone);
    c.moveTime = moveTime, c.once = once, c.moveOffsetVector = moveOffsetVector;
}
