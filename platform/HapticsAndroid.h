#pragma once
// The Android vibration handler. Only its start-up is here: the runner has no vibrator, so the
// handler reports itself unavailable and every vibration is a no-op.
#include "platform/HapticsBase.h"

class HapticsAndroid : public HapticsBase {
public:
    int32_t SdkVersion = -1;
};
