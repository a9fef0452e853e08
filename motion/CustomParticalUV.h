#pragma once
// Pushes `Tiling` and `Offset` to the main texture of its renderer's own material whenever
// either changes (exact comparison with what it pushed last). Without a renderer it does
// nothing. Main thread only.
#include <memory>

#include "engine/math/Vector2.h"
#include "engine/scene/SceneComponent.h"

namespace engine {
class Material;
}

class CustomParticalUV : public engine::SceneComponent {
public:
    void OnStarted() override;
    void OnFrame() override;
    void CopyFieldsTo(engine::SceneComponent& clone) const override;

    engine::Vector2 Tiling{1, 1};
    engine::Vector2 Offset;

private:
    engine::Vector2 lastTiling{1, 1};
    engine::Vector2 lastOffset;
    std::shared_ptr<engine::Material> material;
};
