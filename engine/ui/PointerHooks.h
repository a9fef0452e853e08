#pragma once
// Delivery of pointer hooks. A hook goes to every enabled component on an object that
// handles it (its type overrides the hook); when the hit object has none, to those of its
// nearest ancestor that has one. Main thread only.
#include <memory>

#include "engine/scene/ComponentType.h"

namespace engine {

class SceneObject;
class UIPointerEvent;

namespace PointerHooks {

// The object that would receive `hook` for a hit on `hit`: itself or its nearest ancestor
// with an enabled component handling it; none when there is none.
std::shared_ptr<SceneObject> FindHandler(const std::shared_ptr<SceneObject>& hit, PointerHook hook);
// Sends `hook` to the handling components on `target` itself; false when it has none.
bool Send(const std::shared_ptr<SceneObject>& target, PointerHook hook, const std::shared_ptr<UIPointerEvent>& eventData);
// FindHandler, then Send; returns the object that received the hook, or none.
std::shared_ptr<SceneObject> SendUp(const std::shared_ptr<SceneObject>& hit, PointerHook hook,
                                    const std::shared_ptr<UIPointerEvent>& eventData);

}  // namespace PointerHooks

}  // namespace engine
