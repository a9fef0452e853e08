#pragma once
// The record of one pointer that every pointer and drag hook receives. The input module keeps
// one live record per pointer while it is down (the mouse's lives on), updating it in place,
// so a hook sees the same record from press to release. Main thread only.
#include <memory>

#include "engine/core/Object.h"
#include "engine/math/Vector2.h"

namespace engine {

class Camera;
class SceneObject;

class UIPointerEvent : public Object {
public:
    int button = 0;          // 0 = the primary button
    Vector2 position;        // screen pixels, origin bottom left
    Vector2 delta;           // movement since the record's previous update, pixels
    Vector2 scrollDelta;     // the wheel's movement this frame
    std::shared_ptr<Camera> pressEventCamera;  // the camera of the raycaster hit at the press

    int pointerId = 0;       // a touch's finger id; -1 for the mouse's primary button
    std::shared_ptr<SceneObject> hitObject;      // under the pointer now
    std::shared_ptr<SceneObject> pressedObject;  // took the press; gets its release
    std::shared_ptr<SceneObject> draggedObject;  // handles the drag of this press
    std::shared_ptr<SceneObject> enteredObject;  // got the last enter and gets the next leave

    Vector2 pressPosition;
    bool eligibleForClick = false;  // cleared when a drag elsewhere takes the press
    bool dragging = false;
};

}  // namespace engine
