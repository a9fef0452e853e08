#pragma once
// Moves the main camera with the keyboard: W and S along its local z axis, A and D along its
// local x axis, 5 units a second of scaled time; Space raises this component's own object one
// world unit a frame. The camera is the object tagged "MainCamera" at start, looked up once;
// without one (or once it is destroyed) only Space acts. Main thread only.
#include <memory>

#include "engine/scene/SceneComponent.h"

namespace engine {
class SceneObject;
}

class FreeCameraControl : public engine::SceneComponent {
public:
    void OnStarted() override;
    void OnFrame() override;

private:
    std::shared_ptr<engine::SceneObject> mainCamera;
};
