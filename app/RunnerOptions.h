#pragma once
// The runner's command line.
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/ads/AdBehaviour.h"
#include "engine/core/Application.h"
#include "engine/input/InputScript.h"

namespace runner {

struct RunnerOptions {
    std::string packageDir;  // empty: run with no package
    std::string dataDir;
    std::optional<engine::RuntimePlatform> platform;
    std::optional<engine::SystemLanguage> language;
    std::string appVersion = "1.0";
    bool offline = false;
    std::optional<int64_t> frames;
    std::optional<double> seconds;
    std::optional<int> fps;
    bool help = false;
    bool yes = false;                  // dialogs get their OK at once
    bool noDialogs = false;            // the boot panel shows no dialog (its OK actions run at once)
    bool enterWithoutNetwork = false;  // a failed version check enters the game
    int notchHeight = 0;               // what the host activity reports as its notch height
    bool noActivity = false;           // the host has no current activity
    std::string keyTable;              // file of the game server's 30-byte packet key table
    std::string levelServer;           // base address of the level-data server
    std::vector<engine::TimedInputEvent> input;  // timed touches, mouse, keys and axes (--input)
    engine::ads::AdBehaviour ads;                 // how the ad SDK answers (--ads)
};

// A flag that cannot be used; what() is the one-line reason.
class FlagError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Parses argv[1..]. Defaults that depend on the machine (package and data folders) are filled
// in here; `environment` looks a variable up (getenv in the runner, a table in tests).
RunnerOptions ParseFlags(const std::vector<std::string>& args, std::string (*environment)(const char*));
std::string HelpText();

// Frames stop after this many when nothing else ends the run, so that a package that never
// quits cannot hang the runner.
inline constexpr int64_t kDefaultFrameLimit = 600;
inline constexpr int kDefaultFps = 60;

}  // namespace runner
