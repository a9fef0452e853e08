#pragma once
// The scene every pointer test starts from: an event system and an overlay canvas (world
// units are screen pixels) with the default graphic raycaster.
#include <memory>
#include <string>

#include "engine/math/Vector2.h"
#include "engine/scene/SceneObject.h"

namespace qmtest {

// Returns the canvas's object.
std::shared_ptr<engine::SceneObject> MakePointerCanvas();

// The name of the front object the current event system's raycast at `at` hits, or "".
std::string FirstHitName(engine::Vector2 at);

}  // namespace qmtest
