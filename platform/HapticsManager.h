#pragma once
// Static facade over the vibration handler. Main thread only.
#include <memory>

#include "platform/HapticsBase.h"

class HapticsManager {
public:
    static bool& Active();
    // The handler, created on first use as the Android handler.
    static HapticsBase& Handler();
    // Switches vibration on and initialises the handler.
    static void Init();
};
