/*
 * Finds the transform through the component's scene object, and throws with a message when there
 * is none instead of dereferencing null.
 */
#include "motion/ComponentTransform.h"

#include "engine/core/Exception.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace motion {

engine::Transform& TransformOf(const engine::SceneComponent& component) {
    engine::SceneObject* o = component.sceneObject();
    if (!o) throw engine::NullReferenceException("the component is on no scene object");
    return *o->transformPtr();
}

}  // namespace motion
