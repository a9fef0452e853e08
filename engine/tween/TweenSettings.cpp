#include "engine/tween/TweenSettings.h"

namespace engine {

TweenSettings& TweenSettings::Get() {
    static TweenSettings settings;
    return settings;
}

TweenSettings& TweenSettings::Init() {
    auto& s = Get();
    s = TweenSettings();
    s.initialised = true;
    return s;
}

}  // namespace engine
