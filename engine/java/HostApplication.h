#pragma once
// The host application's Java classes that the shell talks to, as the runner offers them. The
// values come from the runner's flags; tests register their own classes instead.
#include <cstdint>

namespace engine::java {

// The engine's Android player class, whose static "currentActivity" is the foreground activity.
inline constexpr const char* kPlayerClassName = "com.quillmoor.player.ShellPlayer";
// The host's own activity: static int "notchHeight", instance method "getNotchHeight"().
inline constexpr const char* kHostActivityClassName = "com.lumexia.vorn.MainActivity";
// The host's helper class: public no-argument constructor, static "NotchScreen"().
inline constexpr const char* kUtilsClassName = "com.lumexia.vorn.Utils";

struct HostApplicationFacts {
    int32_t notchHeight = 0;          // what the host published in its static field
    int32_t measuredNotchHeight = 0;  // what the current activity answers to getNotchHeight()
    bool hasCurrentActivity = true;
};

// Registers the three classes above with the Java side (replacing earlier registrations).
void RegisterHostApplication(const HostApplicationFacts& facts);

}  // namespace engine::java
