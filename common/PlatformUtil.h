#pragma once
// Tests of the running platform, read from the engine's application facts on every call.
#include <optional>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Object.h"

class PlatformUtil : public engine::Object {
public:
    // Everything but the Windows, iPhone and Android players counts as the editor.
    static bool IsRunInEditor();
    static bool IsWindowsPlayer();  // the Windows player and the Windows editor
    static bool IsIPhonePlayer();
    static bool IsAndroidPlayer();
    // The asset-bundle platform folder; none for the editors and unnamed kinds.
    static std::optional<std::string> GetPlatformName();
    static bool IsReleaseWindows() { return false; }
    static bool IsReleaseAndroid() { return true; }
    static bool IsReleaseIOS() { return false; }

private:
    static std::optional<std::string> GetPlatformForAssetBundles(engine::RuntimePlatform platform);
};
