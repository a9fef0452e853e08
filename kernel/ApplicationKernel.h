#pragma once
// The boot component of the first scene and the holder of the process-wide statics that other
// subsystems and the scripts read and write. All statics live for the whole process.
#include <cstdint>
#include <string>

#include "engine/scene/SceneComponent.h"

class ApplicationKernel : public engine::SceneComponent {
public:
    // Build versions in their normalised text form.
    inline static std::string runtimeBuildVersion;
    inline static std::string streamingBuildVersion;
    inline static std::string persistentBuildVersion;
    inline static std::string onlineBuildVersion;
    inline static bool isDebugEnvironment = false;
    // The notch height the scripts report.
    inline static int32_t height = 0;
};
