/*
 * Turns feedback kinds into vibrations through Android's vibrator service. The constructor fills
 * two tables, timings and strengths, keyed by kind. Init reads the API level and collects the Java
 * handles that the vibration methods use, and Release drops them so that Init can run afresh.
 * Haptics looks up both tables and AndroidVibrate picks the Java call that suits the API level.
 * The vibration methods test the handles they need, not Avaiable, so they do nothing before Init.
 */
#include "platform/HapticsAndroid.h"

#include <charconv>

#include "engine/core/Exception.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/java/HostApplication.h"

namespace {

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

}  // namespace

HapticsAndroid::HapticsAndroid() {
    using T = HapticTypes;
    // Timings in milliseconds, alternating between pause and vibration and starting with a pause.
    // Success is no wait, 20 on, 20 off, 80 on. Selection is the exception, with a single timing
    // that is meant to vibrate.
    patterns = {
        {T::Selection, {DurationLight}},
        {T::Success, {0, DurationLight, DurationLight, DurationHeavy}},
        {T::Warning, {0, DurationHeavy, DurationLight, DurationMedium}},
        {T::Failure, {0, DurationMedium, DurationLight, DurationMedium, DurationLight, DurationHeavy, DurationLight, DurationLight}},
        {T::Light, {0, DurationLight}},
        {T::Medium, {0, DurationMedium}},
        {T::Heavy, {0, DurationHeavy}},
    };
    // Strengths matching the timings index by index, with 0 for a pause. Both lists of a kind must
    // have the same length, as createWaveform requires, and both tables must have the same keys,
    // or the lookup in Haptics throws.
    amplitudes = {
        {T::Selection, {AmplitudeLight}},
        {T::Success, {0, AmplitudeLight, 0, AmplitudeHeavy}},
        {T::Warning, {0, AmplitudeHeavy, 0, AmplitudeMedium}},
        {T::Failure, {0, AmplitudeMedium, 0, AmplitudeMedium, 0, AmplitudeHeavy, 0, AmplitudeLight}},
        {T::Light, {0, AmplitudeLight}},
        {T::Medium, {0, AmplitudeMedium}},
        {T::Heavy, {0, AmplitudeHeavy}},
    };
}

std::optional<int32_t> HapticsAndroid::ParseSdkVersion(const std::string& operatingSystem) {
    const size_t dash = operatingSystem.find('-');
    if (dash == std::string::npos) return std::nullopt;
    // For "API-33 (x)" the three characters are "33 ", which trim to 33. A dash at the very end
    // gives an empty view, not an error.
    std::string_view digits = Trim(std::string_view(operatingSystem).substr(dash + 1, 3));
    int32_t v = 0;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), v);
    // The whole trimmed text must be the number, so "33(" gives none instead of 33.
    if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return v;
}

bool HapticsAndroid::Init() {
    using namespace engine::java;
    if (init) return true;
    // Set before the attempt, so a failed setup is not repeated on later calls until Release
    // clears the flag.
    init = true;
    try {
        const std::string& os = engine::App().operatingSystem;
        auto version = ParseSdkVersion(os);
        if (!version) throw engine::FormatException("no API level in the operating-system text \"" + os + "\"");
        SdkVersion = *version;
        playerClass_ = std::make_shared<JavaClassHandle>(kPlayerClassName);
        CurrentActivity = playerClass_->GetStaticObjectField("currentActivity");
        if (!CurrentActivity) throw engine::NullReferenceException("no current activity");
        const JavaRef vibrator = std::get<JavaRef>(CurrentActivity->Call("getSystemService", JavaType::Object,
                                                                        {std::optional<std::string>("vibrator")}));
        if (!vibrator) throw engine::NullReferenceException("no vibrator service");
        AndroidVibrator = std::make_shared<JavaObjectHandle>(vibrator->className, vibrator);
        // The JNI signature (J)V selects the overload taking one long and returning nothing. The
        // method id and its one-element argument array are kept, so Vibrate only fills in the
        // duration.
        AndroidVibrateMethodRawClass = AndroidVibrator->GetMethodID("vibrate", "(J)V");
        AndroidVibrateMethodRawClassParameters = JavaArgArray(1);
        // Fetched last: if this throws, Avaiable turns false but the vibrator and its method stay
        // set. Vibrate then still works, and AndroidVibrate uses the calls without strengths.
        VibrationEffectClass = std::make_shared<JavaClassHandle>(kVibrationEffectClassName);
        Avaiable = true;
    } catch (const std::exception& e) {
        engine::log::Warning("cannot init haptics:" + engine::DescribeException(e));
        Avaiable = false;
    }
    return Avaiable;
}

// Returns true even when there was nothing to release, unlike the base class. The tables stay, as
// they do not depend on Java.
bool HapticsAndroid::Release() {
    if (init) {
        SdkVersion = -1;
        init = false;
        Avaiable = false;
        playerClass_.reset();
        CurrentActivity.reset();
        AndroidVibrator.reset();
        VibrationEffectClass.reset();
        AndroidVibrateMethodRawClass.reset();
        AndroidVibrateMethodRawClassParameters.reset();
    }
    return true;
}

void HapticsAndroid::Vibrate(int64_t milliseconds) {
    if (!AndroidVibrator || !AndroidVibrateMethodRawClass || !AndroidVibrateMethodRawClassParameters) return;
    (*AndroidVibrateMethodRawClassParameters)[0] = milliseconds;
    AndroidVibrator->CallVoidMethodA(*AndroidVibrateMethodRawClass, *AndroidVibrateMethodRawClassParameters);
}

void HapticsAndroid::Haptics(HapticTypes type) {
    if (type == HapticTypes::None) return;
    auto pattern = patterns.find(type);
    // A value outside the enumeration has no pattern and gets a plain 200 ms vibration; None has
    // already returned above.
    if (pattern == patterns.end()) {
        Vibrate(200);
        return;
    }
    // A repeat index of -1 plays the pattern once; an index from 0 up would loop from that entry.
    AndroidVibrate(pattern->second, amplitudes.at(type), -1);
}

void HapticsAndroid::AndroidVibrate(const std::vector<int64_t>& pattern, const std::vector<int32_t>& amplitude,
                                    int32_t repeat) {
    using namespace engine::java;
    if (!AndroidVibrator) return;
    // VibrationEffect exists from API 26 on. Below that the strengths are ignored and only the
    // timings are used.
    if (SdkVersion >= 26 && VibrationEffectClass) {
        JavaValue effect = VibrationEffectClass->CallStatic("createWaveform", JavaType::Object, {pattern, amplitude, repeat});
        AndroidVibrator->Call("vibrate", JavaType::Void, {std::move(effect)});
        return;
    }
    // Before API 26 a pattern starts with the wait before the vibrator starts: a lone timing
    // would only wait, so it is led by a zero wait.
    if (pattern.size() == 1) {
        AndroidVibrator->Call("vibrate", JavaType::Void, {std::vector<int64_t>{0, pattern[0]}, repeat});
        return;
    }
    AndroidVibrator->Call("vibrate", JavaType::Void, {pattern, repeat});
}
