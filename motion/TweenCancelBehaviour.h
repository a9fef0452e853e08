#pragma once
// What cancelling an awaited tween does to it.
#include <cstdint>

enum class TweenCancelBehaviour : int32_t {
    Kill = 0,                      // killed where it is, not completed
    KillWithCompleteCallback = 1,  // completed (its end, its completion), then killed
    Complete = 2,                  // completed; killed only when it kills on completion
};
