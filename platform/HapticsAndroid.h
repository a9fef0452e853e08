#pragma once
// The Android vibration handler: drives the vibrator service through the Java bridge, with a
// waveform per kind of feedback. Main thread only.
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/java/JavaClassHandle.h"
#include "engine/java/JavaMethodId.h"
#include "platform/HapticsBase.h"

class HapticsAndroid : public HapticsBase {
public:
    static constexpr int64_t DurationLight = 20;
    static constexpr int64_t DurationMedium = 40;
    static constexpr int64_t DurationHeavy = 80;
    static constexpr int32_t AmplitudeLight = 40;
    static constexpr int32_t AmplitudeMedium = 120;
    static constexpr int32_t AmplitudeHeavy = 255;

    HapticsAndroid();

    // Returns whether everything was found; a failure logs "cannot init haptics:{0}".
    bool Init() override;
    bool Release() override;
    void Vibrate(int64_t milliseconds) override;
    void Haptics(HapticTypes type) override;

    int32_t SdkVersion = -1;

    // The API level in an operating-system text: the (up to) three characters after its first
    // "-", blanks allowed around the number. None when there is no "-" or no number there.
    static std::optional<int32_t> ParseSdkVersion(const std::string& operatingSystem);

private:
    void AndroidVibrate(const std::vector<int64_t>& pattern, const std::vector<int32_t>& amplitude, int32_t repeat);

    std::shared_ptr<engine::java::JavaClassHandle> playerClass_;
    std::shared_ptr<engine::java::JavaObjectHandle> CurrentActivity;
    std::shared_ptr<engine::java::JavaObjectHandle> AndroidVibrator;
    std::shared_ptr<engine::java::JavaClassHandle> VibrationEffectClass;
    std::optional<engine::java::JavaMethodId> AndroidVibrateMethodRawClass;
    std::optional<engine::java::JavaArgArray> AndroidVibrateMethodRawClassParameters;
    std::map<HapticTypes, std::vector<int64_t>> patterns;
    std::map<HapticTypes, std::vector<int32_t>> amplitudes;
};
