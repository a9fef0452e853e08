#pragma once
// A marker the scripts find by type when they bind a screen; it has no behaviour of its own.
#include "engine/scene/SceneComponent.h"

class UICustomNumberImage : public engine::SceneComponent {};
