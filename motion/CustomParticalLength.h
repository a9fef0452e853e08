#pragma once
// A number that effects carry for scripts; no behaviour.
#include "engine/scene/SceneComponent.h"

class CustomParticalLength : public engine::SceneComponent {
public:
    void CopyFieldsTo(engine::SceneComponent& clone) const override { static_cast<CustomParticalLength&>(clone).Length = Length; }

    float Length = 0;
};
