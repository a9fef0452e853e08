/*
 * Answers platform questions by comparing the engine's current platform value with fixed kinds.
 * Running() reads that value afresh on every call, so the tests follow it and keep no state here.
 * The asset-bundle name goes through the same read and then a lookup table.
 */
#include "common/PlatformUtil.h"

#include "engine/core/Runtime.h"

using engine::RuntimePlatform;

static RuntimePlatform Running() { return engine::App().platform; }

// Players outside the three cases, such as OSXPlayer and WebGLPlayer, also land in the default and
// answer true.
bool PlatformUtil::IsRunInEditor() {
    switch (Running()) {
        case RuntimePlatform::WindowsPlayer:
        case RuntimePlatform::IPhonePlayer:
        case RuntimePlatform::Android: return false;
        default: return true;
    }
}

bool PlatformUtil::IsWindowsPlayer() {
    return Running() == RuntimePlatform::WindowsPlayer || Running() == RuntimePlatform::WindowsEditor;
}

bool PlatformUtil::IsIPhonePlayer() { return Running() == RuntimePlatform::IPhonePlayer; }

bool PlatformUtil::IsAndroidPlayer() { return Running() == RuntimePlatform::Android; }

std::optional<std::string> PlatformUtil::GetPlatformName() { return GetPlatformForAssetBundles(Running()); }

// The switch lists players only, so WindowsEditor gets nullopt although IsWindowsPlayer() accepts
// it.
std::optional<std::string> PlatformUtil::GetPlatformForAssetBundles(RuntimePlatform platform) {
    switch (platform) {
        case RuntimePlatform::OSXPlayer: return "OSX";
        case RuntimePlatform::WindowsPlayer: return "Windows";
        case RuntimePlatform::IPhonePlayer: return "iOS";
        case RuntimePlatform::Android: return "Android";
        case RuntimePlatform::WebGLPlayer: return "WebGL";
        default: return std::nullopt;
    }
}
