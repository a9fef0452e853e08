#pragma once
// The tween engine's process-wide defaults. Init restores the engine's own defaults; the shell
// then overrides the easing and the frame-time choice at start-up.
#include "engine/tween/Ease.h"

namespace engine {

struct TweenSettings {
    Ease defaultEaseType = Ease::OutQuad;
    bool useSmoothDeltaTime = false;
    bool defaultAutoKill = true;
    bool safeMode = true;
    bool initialised = false;

    static TweenSettings& Get();
    // Initialise with the default settings (idempotent).
    static TweenSettings& Init();
};

}  // namespace engine
