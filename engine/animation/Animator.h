#pragma once
// An animator: plays its object's animation controller. Headless, nothing is sampled; what
// the shell uses is whether it is enabled.
#include "engine/scene/SceneComponent.h"

namespace engine {

class Animator : public SceneComponent {};

}  // namespace engine
