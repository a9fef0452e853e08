#pragma once
// The binding classes of the movers, shakes, timelines and tween helpers. Each is defined in its X_Wrap.cpp and listed with its
// script name in MotionBindings.cpp.
#include "engine/script/BindingTable.h"

namespace engine {
struct TypeBindingInfo;
}

namespace StaticBindings {

// This folder's bound types.
engine::BindingTable MotionBindings();

}  // namespace StaticBindings
