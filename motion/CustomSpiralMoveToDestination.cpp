/*
 * Advances a scaled clock each frame, derives an angle and a radius from it, and writes the
 * object's position and z rotation from those. DOMove takes the current position as the centre and
 * resets the state. _Stop returns the object to that centre with no rotation, whereas a move that
 * runs out leaves it where the last step put it.
 */
#include "motion/CustomSpiralMoveToDestination.h"

#include <cmath>

#include "engine/core/Clock.h"
#include "engine/core/Runtime.h"
#include "engine/core/SharedFrom.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/Transform.h"
#include "motion/ComponentTransform.h"

namespace {
constexpr float kPi = 3.1415927f;
}

CustomSpiralMoveToDestination::CustomSpiralMoveToDestination() {
    RegisterMethod("_Stop", &CustomSpiralMoveToDestination::_Stop);
}

std::shared_ptr<CustomSpiralMoveToDestination> CustomSpiralMoveToDestination::DOMove() {
    engine::Transform& t = motion::TransformOf(*this);
    _startPos = t.position();
    _currAngle = t.eulerAngles().z;
    _currTime = 0;
    _isPlaying = true;
    _stepped = false;
    return engine::SharedFrom(this);
}

void CustomSpiralMoveToDestination::_Stop() {
    engine::Transform& t = motion::TransformOf(*this);
    t.SetPosition(_startPos);
    t.SetRotation(engine::Quaternion::identity());
    _isPlaying = false;
}

void CustomSpiralMoveToDestination::OnFrame() {
    if (!_isPlaying) return;
    // The time limit corresponds to an angle of m_Round * pi. With the defaults it is 3.1416 /
    // 0.5, about 6.28 units of scaled time, or roughly 1.05 seconds at speed 6. _stepped keeps a
    // start angle near 0 from ending the move before its first step.
    if (_currTime >= (m_Round * kPi) / w || (_stepped && std::fabs(_currAngle) < 1)) {
        _isPlaying = false;
        return;
    }
    engine::Transform& t = motion::TransformOf(*this);
    _currTime += engine::GameClock().DeltaTime() * speed;
    // GetRadius reads _currTime, so the clock must advance first. At a scaled time of 2 the
    // defaults give an angle of 1 radian and a radius of 0.2.
    const float a = w * _currTime, r = GetRadius();
    t.SetPosition({_startPos.x + r * std::cos(a), _startPos.y + r * std::sin(a), destinationPosition.z});
    _currAngle = a * 180 / kPi;
    _stepped = true;
    t.SetRotation(engine::Quaternion::Euler(0, 0, _currAngle));
}

void CustomSpiralMoveToDestination::CopyFieldsTo(engine::SceneComponent& clone) const {
    auto& c = static_cast<CustomSpiralMoveToDestination&>(clone);
    c.destinationPosition = destinationPosition;
    c.speed = speed, c.w = w, c.v = v, c.m_Round = m_Round;
}
