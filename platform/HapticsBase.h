#pragma once
// A vibration handler. The defaults track whether Init has run; a platform handler overrides
// all four operations.
#include <cstdint>

#include "platform/HapticTypes.h"

class HapticsBase {
public:
    virtual ~HapticsBase() = default;

    bool init = false;      // Init has run and no Release since
    bool Avaiable = false;  // the handler found everything it needs

    // False when already initialised.
    virtual bool Init() {
        if (init) return false;
        init = true;
        return true;
    }
    // False when not initialised.
    virtual bool Release() {
        if (!init) return false;
        init = false;
        return true;
    }
    // The platform's plain short vibration; the shell's platform offers none beyond the
    // vibrator service, which only the Android handler drives.
    virtual void Vibrate(int64_t milliseconds) { (void)milliseconds; }
    virtual void Haptics(HapticTypes type) { (void)type; }
};
