#pragma once
// The kernel's process-wide values that other subsystems read and write: the build versions,
// the environment flag and the notch height. A leaf of its own so that those subsystems need
// not link the kernel; scripts see them as ApplicationKernel's static fields. Main thread only.
#include <cstdint>
#include <string>

#include "engine/scene/Player.h"

struct KernelState {
    // Build versions in their normalised text form.
    inline static std::string runtimeBuildVersion;
    inline static std::string streamingBuildVersion;
    inline static std::string persistentBuildVersion;
    inline static std::string onlineBuildVersion;
    inline static bool isDebugEnvironment = false;
    // The notch height the scripts report.
    inline static int32_t height = 0;

private:
    inline static const bool joinsReset_ = engine::JoinsReset([] {
        runtimeBuildVersion.clear();
        streamingBuildVersion.clear();
        persistentBuildVersion.clear();
        onlineBuildVersion.clear();
        isDebugEnvironment = false;
        height = 0;
    });
};
