/*
 * Sets up the press collider at start, then turns the object by the frame's pointer movement while
 * the pressed flag is set.
 */
#include "ui/screen/AvatarFreeRotate.h"

#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "ui/screen/DragInput.h"

void AvatarFreeRotate::OnStarted() {
    auto collider = gameObject()->GetOrAddComponent<engine::BoxCollider>();
    collider->center = engine::Vector3(0, 1, 0);
    collider->size = engine::Vector3(1, 3, 0.5f);
}

void AvatarFreeRotate::OnFrame() {
    if (!isMouseDown) return;
    const auto& input = engine::Input::Get();
    float amount = 0;
    if (DragInput::MouseIsThePointer()) amount = input.GetAxis("Mouse X") * 0.5f;
    else if (const auto* touch = DragInput::OneMovingTouch(input)) amount = touch->deltaPosition.x * 0.03f;
    auto t = transform();
    const engine::Vector3 e = t->eulerAngles();
    // A mouse axis of 2 gives amount 1 and takes 20 off the yaw; a touch moved by -10 gives -0.3
    // and adds 6.
    t->SetEulerAngles(engine::Vector3(e.x, e.y - 20 * amount, e.z));
}
