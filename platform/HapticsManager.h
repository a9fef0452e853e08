#pragma once
// Static facade over the vibration handler: an on/off switch and one handler, created on first
// use as the Android handler; the frame driver's reset switches it off and drops the handler.
// Main thread only.
#include <cstdint>
#include <memory>

#include "platform/HapticsBase.h"

class HapticsManager {
public:
    static bool Active();
    static void SetActive(bool active);
    // True when a handler exists and is available; does not create one.
    static bool Avaiable();
    static HapticsBase& Handler();

    // Switches vibration on and initialises the handler.
    static void Init();
    static void Release();
    static void Vibrate(int64_t milliseconds);
    static void Haptics(HapticTypes type);
};
