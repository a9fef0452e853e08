#pragma once
// The scene every pointer test starts from: an event system and an overlay canvas (world
// units are screen pixels) with the default graphic raycaster.
#include <memory>

#include "engine/scene/SceneObject.h"

namespace qmtest {

// Returns the canvas's object.
std::shared_ptr<engine::SceneObject> MakePointerCanvas();

}  // namespace qmtest
