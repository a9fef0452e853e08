#pragma once
// How the drag-turned components read the pointer: the mouse wherever the Windows player or
// the editor runs (every platform but the two phone players), touches on the phones.
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"

namespace DragInput {

inline bool MouseIsThePointer() { return !engine::App().IsMobilePlatform(); }

// The touch of a one-finger drag that moved this frame; none with no finger, two or more, or
// one that did not move.
inline const engine::Touch* OneMovingTouch(const engine::Input& input) {
    if (input.TouchCount() != 1 || input.GetTouch(0).phase != engine::TouchPhase::Moved) return nullptr;
    return &input.GetTouch(0);
}

}  // namespace DragInput
