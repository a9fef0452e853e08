/*
 * Polls the keyboard each frame and moves two objects: the component's own for Space, the camera
 * found at start for the letter keys.
 */
#include "ui/screen/FreeCameraControl.h"

#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

void FreeCameraControl::OnStarted() { mainCamera = engine::SceneObject::FindWithTag("MainCamera"); }

void FreeCameraControl::OnFrame() {
    const auto& input = engine::Input::Get();
    // Units for this frame: 0.1 at a DeltaTime of 0.02 s.
    const float step = 5 * engine::GameClock().DeltaTime();
    if (input.GetKey("space")) transform()->Translate(engine::Vector3(0, 1, 0), engine::Space::World);
    if (!engine::IsAlive(mainCamera)) return;
    auto camera = mainCamera->transform();
    // Each key is tested on its own, so W with S cancels out and W with D moves along both axes.
    if (input.GetKey("w")) camera->Translate(engine::Vector3(0, 0, step));
    if (input.GetKey("s")) camera->Translate(engine::Vector3(0, 0, -step));
    if (input.GetKey("a")) camera->Translate(engine::Vector3(-step, 0, 0));
    if (input.GetKey("d")) camera->Translate(engine::Vector3(step, 0, 0));
}
