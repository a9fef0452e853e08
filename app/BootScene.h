#pragma once
// The boot scene: the objects start-up looks for, with the components the shell needs.
#include "BootPanelTemplate.h"
#include "engine/scene/Player.h"

namespace runner {

class Terminal;

struct BootSceneSetup {
    PanelFlags panel;
    Terminal* terminal = nullptr;  // shows the boot panel when set
    bool autoConfirm = false;      // dialogs get their OK at once
    bool withKernel = true;        // the boot object carries the application kernel
};

// Objects of the boot scene, built in the player's active scene:
//   "Main Camera"  tagged "MainCamera", with a camera
//   "GameManager"
//   "UIRoot"       with the UI root, and the children "Canvas" (canvas and scaler) and
//                  "UICamera" (orthographic camera), layer "UI"
//   "Boot"         the boot object: the terminal's panel presenter, then the application
//                  kernel, whose creation starts the start-up chain
// and the built-in template "BootstrapPanel".
void BuildBootScene(engine::Player& player, const BootSceneSetup& setup = {});

}  // namespace runner
