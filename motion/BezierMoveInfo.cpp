/*
 * Gives a new record working default curves, an eased pace and a constant scale, and clones
 * records with separate curves so that editing the clone's leaves the source's alone.
 */
#include "motion/BezierMoveInfo.h"

BezierMoveInfo::BezierMoveInfo()
    : speedCurve(std::make_shared<engine::AnimationCurve>(engine::AnimationCurve::EaseInOut(0, 0, 1, 1))),
      scaleCurve(std::make_shared<engine::AnimationCurve>(engine::AnimationCurve::Constant(0, 1, 1))) {}

std::shared_ptr<BezierMoveInfo> BezierMoveInfo::Clone() const {
    auto c = std::make_shared<BezierMoveInfo>();
    c->startHeight = startHeight, c->destHeight = destHeight, c->destinationPosition = destinationPosition;
    c->speedCurve = motion::CopyCurve(speedCurve), c->speed = speed, c->scaleCurve = motion::CopyCurve(scaleCurve);
    return c;
}
