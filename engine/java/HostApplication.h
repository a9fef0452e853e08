#pragma once
// The host application's Java classes that the shell talks to, as the runner offers them. The
// values come from the runner's flags; tests register their own classes instead.
#include <cstdint>
#include <functional>
#include <vector>

namespace engine::java {

// The engine's Android player class, whose static "currentActivity" is the foreground activity.
inline constexpr const char* kPlayerClassName = "com.quillmoor.player.ShellPlayer";
// The host's own activity: static int "notchHeight", instance method "getNotchHeight"().
inline constexpr const char* kHostActivityClassName = "com.lumexia.vorn.MainActivity";
// The host's helper class: public no-argument constructor, static "NotchScreen"().
inline constexpr const char* kUtilsClassName = "com.lumexia.vorn.Utils";

// The vibrator service that the activity's getSystemService("vibrator") answers, and the
// class whose static createWaveform(long[], int[], int) makes its effects.
inline constexpr const char* kVibratorClassName = "android.os.SystemVibrator";
inline constexpr const char* kVibrationEffectClassName = "android.os.VibrationEffect";

// One call that reached the vibrator.
struct VibratorCall {
    enum class Form { Duration, Effect, Pattern };  // vibrate(long), vibrate(VibrationEffect), vibrate(long[], int)
    Form form = Form::Duration;
    int64_t milliseconds = 0;         // Duration
    std::vector<int64_t> timings;     // Effect and Pattern
    std::vector<int32_t> amplitudes;  // Effect
    int32_t repeat = -1;              // Effect and Pattern
};

struct HostApplicationFacts {
    int32_t notchHeight = 0;          // what the host published in its static field
    int32_t measuredNotchHeight = 0;  // what the current activity answers to getNotchHeight()
    bool hasCurrentActivity = true;
};

// Registers the classes above with the Java side (replacing earlier registrations).
// `onVibrate` is told of every call that reaches the vibrator.
void RegisterHostApplication(const HostApplicationFacts& facts, std::function<void(const VibratorCall&)> onVibrate = {});

}  // namespace engine::java
