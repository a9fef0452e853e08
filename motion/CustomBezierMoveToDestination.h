#pragma once
// Carries its object along a cubic Bezier arc to a destination, with one record of
// `movementInfo` giving the handle heights, the speed that sets the duration and the pace and
// scale curves (read every frame, so a replaced curve acts at once). Each frame places and
// scales the object, the end frame included, then the completion runs. A move of no duration
// places and scales for fraction 1 at its first frame and completes at the next. Index and
// record faults raise before anything changes. Main thread only.
#include <memory>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/scene/SceneComponent.h"
#include "engine/script/Delegate.h"
#include "motion/BezierMoveInfo.h"
#include "motion/BezierMovement.h"

class CustomBezierMoveToDestination : public engine::SceneComponent {
public:
    using OnCompleteDelegate = engine::Delegate<void()>;

    CustomBezierMoveToDestination();

    // IndexOutOfRangeException for an index outside `movementInfo`; a null record starts nothing.
    std::shared_ptr<CustomBezierMoveToDestination> DOMove(int32_t index, engine::Vector3 destPos);
    std::shared_ptr<CustomBezierMoveToDestination> OnComplete(OnCompleteDelegate onComplete);
    bool isPlaying() const { return _isPlaying; }

    void OnFrame() override;
    void CopyFieldsTo(engine::SceneComponent& clone) const override;

    std::vector<std::shared_ptr<BezierMoveInfo>> movementInfo;

private:
    // Reached by name only (animation events).
    void _Move0() { MoveTo(0); }
    void _Move1() { MoveTo(1); }
    void _Stop();
    // DOMove with the record's own destination; the record must exist.
    void MoveTo(int32_t index);

    OnCompleteDelegate _onCompleteCallback;
    bool _isPlaying = false;
    float totalTime = 1;
    float _currTime = 0;
    engine::Vector3 _startPos;
    float _totalDistance = 0;
    std::shared_ptr<BezierMovement> bezier;
    std::shared_ptr<BezierMoveInfo> currMoveInfo;
};
