#pragma once
// Facts about the running application and device. The runner fills them from its flags; tests
// set them directly. Main thread only.
#include <string>

namespace engine {

enum class RuntimePlatform {
    Android,
    IPhonePlayer,
    WindowsPlayer,
    WindowsEditor,
    OSXPlayer,
    OSXEditor,
    LinuxPlayer,
    LinuxEditor,
    WebGLPlayer,
};

enum class SystemLanguage { English, ChineseSimplified, ChineseTraditional, Chinese, Japanese, Korean, French, German, Spanish, Russian, Unknown };

enum class NetworkReachability { NotReachable = 0, ReachableViaCarrierDataNetwork = 1, ReachableViaLocalAreaNetwork = 2 };

const char* RuntimePlatformName(RuntimePlatform p);
bool ParseRuntimePlatform(const std::string& name, RuntimePlatform& out);  // android|iphone|windows|editor|...
bool ParseSystemLanguage(const std::string& name, SystemLanguage& out);    // "ChineseSimplified", "zh-CN", "en"...

struct Application {
    RuntimePlatform platform = RuntimePlatform::Android;
    SystemLanguage systemLanguage = SystemLanguage::English;
    NetworkReachability internetReachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    std::string version = "1.0";
    std::string productName = "Quillmoor";
    std::string deviceModel = "Quillmoor Runner";
    std::string operatingSystem = "Android OS 13 / API-33";
    std::string streamingAssetsPath;
    std::string persistentDataPath;
    std::string dataPath;
    bool runInBackground = false;
    // The game is running (the runner and tests); false stands for the editor's preview.
    bool isPlaying = true;
    bool quitRequested = false;

    bool IsMobilePlatform() const { return platform == RuntimePlatform::Android || platform == RuntimePlatform::IPhonePlayer; }
    bool IsEditor() const {
        return platform == RuntimePlatform::WindowsEditor || platform == RuntimePlatform::OSXEditor || platform == RuntimePlatform::LinuxEditor;
    }
    void Quit() { quitRequested = true; }
};

enum class ScreenOrientation { Unknown, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };

struct Resolution {
    int width = 0;
    int height = 0;
    int refreshRate = 60;
};

struct Rect2i {
    float x = 0, y = 0, width = 0, height = 0;
};

// The screen as state: what the shell sets can be read back by tests.
struct Screen {
    int width = 1080;
    int height = 1920;
    float dpi = 440;
    bool fullScreen = false;
    ScreenOrientation orientation = ScreenOrientation::Portrait;
    bool autorotateToPortrait = true, autorotateToPortraitUpsideDown = true;
    bool autorotateToLandscapeLeft = true, autorotateToLandscapeRight = true;
    int sleepTimeout = -2;  // SystemSetting; NeverSleep is -1
    Rect2i safeArea{0, 0, 1080, 1920};
    Resolution currentResolution{1080, 1920, 60};

    static constexpr int NeverSleep = -1;
    static constexpr int SystemSetting = -2;

    void SetResolution(int w, int h, bool full) {
        width = w;
        height = h;
        fullScreen = full;
        currentResolution.width = w;
        currentResolution.height = h;
    }
};

}  // namespace engine
