/*
 * Starts a position shake and a rotation shake on one transform in the same call, each fed from
 * its own group of fields.
 */
#include "motion/CustomShake.h"

#include "engine/tween/Tweens.h"
#include "motion/ComponentTransform.h"

void CustomShake::Execute() {
    engine::Transform& t = motion::TransformOf(*this);
    engine::Tweens::ShakePosition(t, pos_duration, pos_strength, pos_vibrato, pos_randomness, false, true);
    engine::Tweens::ShakeRotation(t, rot_duration, rot_strength, rot_vibrato, rot_randomness, true);
}

// Only the eight settings are copied; a shake already started on the source is not passed to the
// clone.
void CustomShake::CopyFieldsTo(engine::SceneComponent& clone) const {
    auto& c = static_cast<CustomShake&>(clone);
    c.pos_duration = pos_duration, c.pos_strength = pos_strength, c.pos_vibrato = pos_vibrato;
    c.pos_randomness = pos_randomness, c.rot_duration = rot_duration, c.rot_strength = rot_strength;
    c.rot_vibrato = rot_vibrato, c.rot_randomness = rot_randomness;
}
