#pragma once
// Shakes the local position of the "Main Camera" object's camera once, `delay` seconds after
// its object becomes active: one shake per activation (the first one included). The camera
// found is kept until it is destroyed; without one the shake is skipped and the next one looks
// again. Main thread only.
#include <cstdint>
#include <memory>

#include "engine/math/Vector3.h"
#include "engine/scene/SceneComponent.h"

namespace engine {
class Camera;
}

class KobuCameraShake : public engine::SceneComponent {
public:
    KobuCameraShake();

    void ExecShake();

    void OnEnabled() override;
    void CopyFieldsTo(engine::SceneComponent& clone) const override;

    float delay = 0;
    float duration = 0;
    engine::Vector3 strength{1, 1, 1};
    int32_t vibrato = 0;
    float randomness = 0;

private:
    std::shared_ptr<engine::Camera> _camera;
};
