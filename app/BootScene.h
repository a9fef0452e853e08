#pragma once
// The boot scene: the objects start-up looks for. Later work adds its components here (the
// kernel component on the boot object, the UI root component on "UIRoot", ...).
#include "engine/scene/Player.h"

namespace runner {

// Objects of the boot scene, built in the player's active scene:
//   "Boot"         the boot object
//   "GameManager"
//   "UIRoot"       with the children "Canvas" and "UICamera" (layer "UI")
//   "Main Camera"  tagged "MainCamera"
void BuildBootScene(engine::Player& player);

}  // namespace runner
