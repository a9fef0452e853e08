#pragma once
// A vibration handler: switched on by Init, off by Release.
#include <cstdint>

enum class HapticTypes : int32_t { Selection = 0, Success = 1, Warning = 2, Failure = 3, Light = 4, Medium = 5, Heavy = 6, None = 7 };

class HapticsBase {
public:
    virtual ~HapticsBase() = default;
    bool init = false;
    bool Avaiable = false;

    virtual bool Init() {
        init = true;
        return Avaiable;
    }
    virtual bool Release() {
        init = false;
        return true;
    }
    virtual void Vibrate(int64_t milliseconds) { (void)milliseconds; }
    virtual void Haptics(HapticTypes type) { (void)type; }
};
