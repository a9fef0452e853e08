#pragma once
// Destroying scene objects and components. Destroy takes effect at the end of the current
// frame (or of the next one, when called between frames); DestroyImmediate at once. Either
// way: OnDisabled for what was active, OnDestroyed for what was created, the object and its
// descendants (or the component) report IsDestroyed() and leave the scene, their delayed calls
// and routines end. A destroyed object stays allocated while something references it.
// Other engine objects are only marked destroyed. Null is ignored. Main thread only.
// With a delay, the object goes at the end of the first frame whose game time (scaled) is at
// least `seconds` past the call; a delay of 0 or less is the plain Destroy.
#include <memory>

#include "engine/core/Object.h"

namespace engine {

class SceneObject;

void Destroy(Object* object);
void Destroy(Object* object, float seconds);
void DestroyImmediate(Object* object);
template <class T>
void Destroy(const std::shared_ptr<T>& object) {
    Destroy(static_cast<Object*>(object.get()));
}
template <class T>
void Destroy(const std::shared_ptr<T>& object, float seconds) {
    Destroy(static_cast<Object*>(object.get()), seconds);
}
template <class T>
void DestroyImmediate(const std::shared_ptr<T>& object) {
    DestroyImmediate(static_cast<Object*>(object.get()));
}

// Keeps a root object (or a component's root object) and its subtree across Single scene
// loads. A non-root object logs a warning and is not kept.
void DontDestroyOnLoad(Object* object);
template <class T>
void DontDestroyOnLoad(const std::shared_ptr<T>& object) {
    DontDestroyOnLoad(static_cast<Object*>(object.get()));
}

}  // namespace engine
