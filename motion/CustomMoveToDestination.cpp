/*
 * Moves an object along a straight segment, one frame at a time. DOMove captures the start and
 * resets the clock, then OnFrame turns elapsed time into a fraction, Progress maps that fraction
 * through the active curve, and Place writes the position. Both mode setters stop a running move,
 * so a mode is chosen before DOMove is called.
 */
#include "motion/CustomMoveToDestination.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Clock.h"
#include "engine/core/Exception.h"
#include "engine/core/Runtime.h"
#include "engine/core/SharedFrom.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "motion/ComponentTransform.h"
#include "motion/MotionCurves.h"

using engine::Vector3;

// Both default curves are flat, so a move shows no gradual travel until a caller supplies a curve
// of its own.
CustomMoveToDestination::CustomMoveToDestination()
    : timeCurve(std::make_shared<engine::AnimationCurve>(engine::AnimationCurve::Constant(0, 1, 1))),
      speedCurve(std::make_shared<engine::AnimationCurve>(engine::AnimationCurve::Constant(0, 1, 0))) {
    RegisterMethod("_Move", &CustomMoveToDestination::_Move);
    RegisterMethod("_Stop", &CustomMoveToDestination::_Stop);
}

std::shared_ptr<CustomMoveToDestination> CustomMoveToDestination::DOMove() {
    if (!_useTime && !_useSpeed) return nullptr;
    _isPlaying = true;
    _currTime = 0;
    _startPos = motion::TransformOf(*this).position();
    // The distance is fixed here, while Place reads destinationPosition on each call, so changing
    // the destination mid-move alters the path but not the duration.
    _totalDistance = Vector3::Distance(_startPos, destinationPosition);
    // Speed mode overwrites the public totalTime: a distance of 10 at speed 4 gives 2.5 seconds.
    // If both raw flags are set, this duration is used together with timeCurve, because Progress
    // tests _useTime first.
    if (_useSpeed) totalTime = _totalDistance / speed;
    return engine::SharedFrom(this);
}

std::shared_ptr<CustomMoveToDestination> CustomMoveToDestination::OnComplete(OnCompleteDelegate onComplete) {
    // The callback replaces the previous one and is kept after completion, so later moves call it
    // again.
    _onCompleteCallback = std::move(onComplete);
    return engine::SharedFrom(this);
}

// The two flags are kept opposite, so passing false here selects the speed mode.
void CustomMoveToDestination::SetUseTime(bool v) {
    _useTime = v;
    _useSpeed = !v;
    _isPlaying = false;
}

void CustomMoveToDestination::SetUseSpeed(bool v) {
    _useSpeed = v;
    _useTime = !v;
    _isPlaying = false;
}

float CustomMoveToDestination::Progress(float t) const {
    if (_useTime) return std::clamp(motion::Evaluate(timeCurve, t, "timeCurve"), 0.0f, 1.0f);
    return motion::Evaluate(speedCurve, t, "speedCurve");
}

void CustomMoveToDestination::Place(float f) {
    motion::TransformOf(*this).SetPosition(_startPos + (destinationPosition - _startPos) * f);
}

void CustomMoveToDestination::OnFrame() {
    if (!_isPlaying) return;
    const float t = motion::TimeFraction(_currTime, totalTime);
    if (t >= 1) {
        // The end point itself, not the last frame's point short of it.
        if (_useTime || _useSpeed) Place(Progress(1));
        // Cleared before the callback runs, so that a callback which calls DOMove starts a new
        // move that stays playing.
        _isPlaying = false;
        if (_onCompleteCallback) _onCompleteCallback();
        return;
    }
    if (!_useTime && !_useSpeed) return;  // frozen until a flag is set again
    // With a duration of 0 the first fraction is 0 / 0, which fails the t >= 1 test above and has
    // to be replaced here.
    Place(Progress(std::isnan(t) ? 1.0f : t));
    // Time advances after placing, so the first frame of a move shows fraction 0.
    _currTime += engine::GameClock().DeltaTime();
}

void CustomMoveToDestination::_Move() {
    // The position is set before DOMove because DOMove takes the current position as the start of
    // the segment.
    motion::TransformOf(*this).SetPosition({0, 0, -6});
    DOMove();
    if (auto particles = GetComponent<engine::ParticleSystem>()) particles->Play(true);
}

// The playing flag, clock and completion callback are left out, so a running move is not carried
// over to the clone.
void CustomMoveToDestination::CopyFieldsTo(engine::SceneComponent& clone) const {
    auto& c = static_cast<CustomMoveToDestination&>(clone);
    c.destinationPosition = destinationPosition;
    c._useTime = _useTime, c.totalTime = totalTime, c._useSpeed = _useSpeed, c.speed = speed;
    c.timeCurve = motion::CopyCurve(timeCurve);
    c.speedCurve = motion::CopyCurve(speedCurve);
}
