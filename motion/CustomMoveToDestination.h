#pragma once
// Carries its object along the straight segment from where it stands at the start of a move to
// a world destination. How far along it is at each moment is a curve of the time fraction: in
// the time mode `timeCurve` over `totalTime` seconds (clamped to the segment), in the speed
// mode `speedCurve` over distance / `speed` seconds (not clamped). The end frame places the
// object at the curve's value for fraction 1, then calls the completion. A move of no
// duration (0 or not a number) places that end point at its first frame and completes at the
// next. A missing curve raises NullReferenceException from the frame that reads it. Main
// thread only.
#include <memory>

#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector3.h"
#include "engine/scene/SceneComponent.h"
#include "engine/script/Delegate.h"

class CustomMoveToDestination : public engine::SceneComponent {
public:
    using OnCompleteDelegate = engine::Delegate<void()>;

    CustomMoveToDestination();

    // Null, changing nothing, when neither mode flag is set.
    std::shared_ptr<CustomMoveToDestination> DOMove();
    std::shared_ptr<CustomMoveToDestination> OnComplete(OnCompleteDelegate onComplete);

    bool useTime() const { return _useTime; }
    void SetUseTime(bool v);
    bool useSpeed() const { return _useSpeed; }
    void SetUseSpeed(bool v);
    bool isPlaying() const { return _isPlaying; }

    void OnFrame() override;
    void CopyFieldsTo(engine::SceneComponent& clone) const override;

    engine::Vector3 destinationPosition;
    bool _useTime = true;
    std::shared_ptr<engine::AnimationCurve> timeCurve;
    float totalTime = 1;
    bool _useSpeed = false;
    std::shared_ptr<engine::AnimationCurve> speedCurve;
    float speed = 1;

private:
    // Reached by name only (animation events).
    void _Move();
    void _Stop() { _isPlaying = false; }
    // The share of the segment at fraction t, from the curve of the mode that is set.
    float Progress(float t) const;
    void Place(float f);

    OnCompleteDelegate _onCompleteCallback;
    bool _isPlaying = false;
    float _currTime = 0;
    engine::Vector3 _startPos;
    float _totalDistance = 0;
};
