#pragma once
// Turns its object by `eulerAngles` about its own axes once per frame (not scaled by the frame
// time: the turning speed follows the frame rate). Main thread only.
#include "engine/math/Vector3.h"
#include "engine/scene/SceneComponent.h"

class KobuLocalRotation : public engine::SceneComponent {
public:
    void OnFrame() override;
    void CopyFieldsTo(engine::SceneComponent& clone) const override {
        static_cast<KobuLocalRotation&>(clone).eulerAngles = eulerAngles;
    }

    engine::Vector3 eulerAngles;
};
