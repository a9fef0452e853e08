/*
 * Starts a position punch and a rotation punch together on one transform and keeps no handle to
 * either, so a second Execute simply issues both calls again.
 */
#include "motion/CustomPunch.h"

#include "engine/tween/Tweens.h"
#include "motion/ComponentTransform.h"

void CustomPunch::Execute() {
    engine::Transform& t = motion::TransformOf(*this);
    // The punch calls take strength before duration, the reverse of the order in the shake calls
    // of CustomShake.
    engine::Tweens::PunchPosition(t, pos_strength, pos_duration, pos_vibrato, pos_elasticity, false);
    engine::Tweens::PunchRotation(t, rot_strength, rot_duration, rot_vibrato, rot_elasticity);
}

void CustomPunch::CopyFieldsTo(engine::SceneComponent& clone) const {
    auto& c = static_cast<CustomPunch&>(clone);
    c.pos_duration = pos_duration, c.pos_strength = pos_strength, c.pos_vibrato = pos_vibrato;
    c.pos_elasticity = pos_elasticity, c.rot_duration = rot_duration, c.rot_strength = rot_strength;
    c.rot_vibrato = rot_vibrato, c.rot_elasticity = rot_elasticity;
}
