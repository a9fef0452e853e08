// Util's data folder, package content, clock and network members.
#include <algorithm>
#include <cctype>

#include "common/AppConst.h"
#include "common/PlatformUtil.h"
#include "common/Util.h"
#include "engine/core/Files.h"
#include "engine/core/Runtime.h"

namespace DOVoruruvod {

static std::string LowerAppName() {
    std::string name(AppConst::AppName);
    // The unsigned char parameter matters: tolower is undefined for negative values, which a plain
    // char can hold for bytes above 127.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return name;
}

// The mobile test comes first and the fixed drive path is the fallback. All three results end in a
// slash, so callers append a relative name directly.
std::string Util::DataPath() {
    const auto& app = engine::App();
    if (app.IsMobilePlatform()) return app.persistentDataPath + "/" + LowerAppName() + "/";
    if (PlatformUtil::IsRunInEditor()) return app.dataPath + "/StreamingAssets/";
    return "c:/" + LowerAppName() + "/";
}

std::string Util::AppContentPath() {
    const auto& app = engine::App();
    switch (app.platform) {
        case engine::RuntimePlatform::IPhonePlayer: return app.dataPath + "/Raw/";
        // Packaged assets on Android sit inside the application archive, so this is a URL into it
        // and not a path that ordinary file calls can open.
        case engine::RuntimePlatform::Android: return "jar:file://" + app.dataPath + "!/assets/";
        default: return app.dataPath + "/StreamingAssets/";
    }
}

std::string Util::GetFileText(const std::string& path) { return engine::files::ReadText(path); }

int64_t Util::GetTime() {
    // The engine's UTC clock already counts whole milliseconds, cut toward zero.
    return engine::GameClock().UtcNowMs();
}

bool Util::NetAvailable() { return engine::App().internetReachability != engine::NetworkReachability::NotReachable; }

// A mobile data connection makes NetAvailable true but this false.
bool Util::IsWifi() {
    return engine::App().internetReachability == engine::NetworkReachability::ReachableViaLocalAreaNetwork;
}

}  // namespace DOVoruruvod
