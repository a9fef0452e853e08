/*
 * Gives an object the face camera's x and y angles on each frame while that camera is alive.
 */
#include "motion/KobuSpriteBillBoard.h"

#include "engine/math/Quaternion.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "kernel/NativeGlobal.h"
#include "motion/ComponentTransform.h"

void KobuSpriteBillBoard::OnFrame() {
    const auto& camera = NativeGlobal::faceCamera;
    if (!engine::IsAlive(camera)) return;
    const engine::Vector3 e = camera->transformPtr()->eulerAngles();
    // The camera's angles are copied rather than aimed at its position, so objects using this stay
    // parallel to one another.
    motion::TransformOf(*this).SetRotation(engine::Quaternion::Euler(e.x, e.y, 0));
}
