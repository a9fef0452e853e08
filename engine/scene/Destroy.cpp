/*
 * Passes destruction requests to the world, choosing between immediate, deferred and timed
 * removal.
 */
#include "engine/scene/Destroy.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace engine {

void Destroy(Object* object) { TheWorld().DestroyLater(object); }

void Destroy(Object* object, float seconds) {
    // A NaN delay fails this comparison too and so becomes the plain Destroy.
    if (seconds > 0) TheWorld().DestroyAfter(object, seconds);
    else TheWorld().DestroyLater(object);
}

void DestroyImmediate(Object* object) { TheWorld().DestroyNow(object); }

void DontDestroyOnLoad(Object* object) {
    if (!object) return;
    // A component stands for the object it sits on; any other kind of object leaves `o` null and
    // nothing happens.
    SceneObject* o = dynamic_cast<SceneObject*>(object);
    if (!o)
        if (auto* c = dynamic_cast<SceneComponent*>(object)) o = c->sceneObject();
    if (o) TheWorld().KeepOnLoad(*o);
}

}  // namespace engine
