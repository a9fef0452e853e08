#pragma once
// A one-shot shake of its object's local position and rotation through the tween engine, each
// with its own four settings; an effect with duration 0 is not started. Nothing is tracked
// after the start. Main thread only.
#include <cstdint>

#include "engine/math/Vector3.h"
#include "engine/scene/SceneComponent.h"

class CustomShake : public engine::SceneComponent {
public:
    void Execute();
    void CopyFieldsTo(engine::SceneComponent& clone) const override;

    float pos_duration = 0;
    engine::Vector3 pos_strength;
    int32_t pos_vibrato = 0;
    float pos_randomness = 0;
    float rot_duration = 0;
    engine::Vector3 rot_strength;
    int32_t rot_vibrato = 0;
    float rot_randomness = 0;
};
