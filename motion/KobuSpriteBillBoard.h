#pragma once
// Gives its object, every frame, the world rotation of the shared face camera with the roll
// set to 0; without a live face camera it keeps its rotation. Main thread only.
#include "engine/scene/SceneComponent.h"

class KobuSpriteBillBoard : public engine::SceneComponent {
public:
    void OnFrame() override;
};
