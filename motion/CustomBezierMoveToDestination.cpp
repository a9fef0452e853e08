/*
 * Moves and scales an object along a curve, one step per frame. DOMove records the start, derives
 * the duration from distance and speed, and builds the curve. OnFrame turns elapsed time into a
 * fraction, which the pace curve maps to a point on the path and the scale curve to a size. Time
 * advances after the placement, so the first frame shows the start of the move.
 */
#include "motion/CustomBezierMoveToDestination.h"

#include <cmath>
#include <string>

#include "engine/core/Clock.h"
#include "engine/core/Exception.h"
#include "engine/core/Runtime.h"
#include "engine/core/SharedFrom.h"
#include "engine/scene/Transform.h"
#include "motion/ComponentTransform.h"
#include "motion/MotionCurves.h"

using engine::Vector3;

CustomBezierMoveToDestination::CustomBezierMoveToDestination() {
    RegisterMethod("_Move0", &CustomBezierMoveToDestination::_Move0);
    RegisterMethod("_Move1", &CustomBezierMoveToDestination::_Move1);
    RegisterMethod("_Stop", &CustomBezierMoveToDestination::_Stop);
}

std::shared_ptr<CustomBezierMoveToDestination> CustomBezierMoveToDestination::DOMove(int32_t index, Vector3 destPos) {
    if (index < 0 || static_cast<size_t>(index) >= movementInfo.size())
        throw engine::IndexOutOfRangeException("movementInfo has no record " + std::to_string(index));
    std::shared_ptr<BezierMoveInfo> info = movementInfo[static_cast<size_t>(index)];
    // A null record also leaves a move that is already running untouched.
    if (!info) return engine::SharedFrom(this);
    // Resolved before any state is written, so a throw here does not disturb the current move.
    engine::Transform& t = motion::TransformOf(*this);
    _currTime = 0;
    currMoveInfo = info;
    _isPlaying = true;
    _startPos = t.position();
    // The record keeps the destination, which _Move0 and _Move1 use when they start a move without
    // being given one.
    info->destinationPosition = destPos;
    _totalDistance = Vector3::Distance(_startPos, destPos);
    // A distance of 10 at speed 5 lasts 2 seconds of game time.
    totalTime = _totalDistance / info->speed;
    // The handles sit straight above the two ends: a start at (0, 0, 0) with startHeight 2 puts
    // the first at (0, 2, 0).
    bezier = std::make_shared<BezierMovement>(_startPos, _startPos + Vector3(0, info->startHeight, 0),
                                              destPos + Vector3(0, info->destHeight, 0), destPos);
    return engine::SharedFrom(this);
}

std::shared_ptr<CustomBezierMoveToDestination> CustomBezierMoveToDestination::OnComplete(OnCompleteDelegate onComplete) {
    _onCompleteCallback = std::move(onComplete);
    return engine::SharedFrom(this);
}

void CustomBezierMoveToDestination::MoveTo(int32_t index) {
    // The cast turns a negative index into a huge one, so a single comparison rejects both ends of
    // the range.
    if (static_cast<size_t>(index) >= movementInfo.size() || !movementInfo[static_cast<size_t>(index)])
        throw engine::NullReferenceException("movementInfo has no record " + std::to_string(index));
    DOMove(index, movementInfo[static_cast<size_t>(index)]->destinationPosition);
}

// Returns the object to where its last move began; its scale stays as it is and the completion
// does not run.
void CustomBezierMoveToDestination::_Stop() {
    motion::TransformOf(*this).SetPosition(_startPos);
    _isPlaying = false;
}

void CustomBezierMoveToDestination::OnFrame() {
    if (!_isPlaying || !currMoveInfo) return;
    const float t = motion::TimeFraction(_currTime, totalTime);
    const float at = std::isnan(t) ? 1.0f : t;  // no duration: the end point
    // Both curves are read before anything moves, so a missing one leaves the object as it was.
    const float u = motion::Evaluate(currMoveInfo->speedCurve, at, "speedCurve");
    const float s = motion::Evaluate(currMoveInfo->scaleCurve, at, "scaleCurve");
    engine::Transform& transform = motion::TransformOf(*this);
    transform.SetPosition(bezier->GetPointAtTime(u));
    transform.SetLocalScale({s, s, s});
    // NaN fails this comparison, so a move of no duration takes the else branch once, and time
    // advances before it ends.
    if (t >= 1) {
        // Cleared before the callback, so a new move started from it is not wiped out afterwards.
        currMoveInfo = nullptr;
        _isPlaying = false;
        // The callback stays set and runs after later moves too, until OnComplete replaces it.
        if (_onCompleteCallback) _onCompleteCallback();
    } else {
        _currTime += engine::GameClock().DeltaTime();
    }
}

void CustomBezierMoveToDestination::CopyFieldsTo(engine::SceneComponent& clone) const {
    // A clone gets records of its own, as it gets its own copy of every other value.
    auto& list = static_cast<CustomBezierMoveToDestination&>(clone).movementInfo;
    list.clear();
    // Null records keep their slots, so an index means the same in the clone.
    for (const auto& info : movementInfo) list.push_back(info ? info->Clone() : nullptr);
}
