/*
 * Maps platform values to fixed names, and text to platform or language values. Both parsers
 * lower-case their input once and scan a small static table from the top for an exact match, so
 * several spellings can lead to one value. The result is the return value; the out parameter is
 * written only on a match, so a caller's default survives unknown text.
 */
#include "engine/core/Application.h"

#include <algorithm>
#include <cctype>

namespace engine {

// Each name returned here, once lower-cased, is also a key in ParseRuntimePlatform, so a name can
// be written out and read back to the same value.
const char* RuntimePlatformName(RuntimePlatform p) {
    switch (p) {
        case RuntimePlatform::Android: return "Android";
        case RuntimePlatform::IPhonePlayer: return "IPhonePlayer";
        case RuntimePlatform::WindowsPlayer: return "WindowsPlayer";
        case RuntimePlatform::WindowsEditor: return "WindowsEditor";
        case RuntimePlatform::OSXPlayer: return "OSXPlayer";
        case RuntimePlatform::OSXEditor: return "OSXEditor";
        case RuntimePlatform::LinuxPlayer: return "LinuxPlayer";
        case RuntimePlatform::LinuxEditor: return "LinuxEditor";
        case RuntimePlatform::WebGLPlayer: return "WebGLPlayer";
    }
    // Reached only for a value outside the enumerators, such as a cast integer.
    return "Android";
}

static std::string Lower(std::string s) {
    // The unsigned char parameter matters: std::tolower is undefined for negative values other
    // than EOF, which a plain char can hold for non-ASCII bytes.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

bool ParseRuntimePlatform(const std::string& name, RuntimePlatform& out) {
    const std::string n = Lower(name);
    struct Row { const char* name; RuntimePlatform p; };
    // Keys must be written in lower case, since they are compared with lowered input. "Editor"
    // becomes "editor" and gives WindowsEditor; the other editors need their full names.
    static const Row rows[] = {
        {"android", RuntimePlatform::Android},         {"iphone", RuntimePlatform::IPhonePlayer},
        {"iphoneplayer", RuntimePlatform::IPhonePlayer}, {"windows", RuntimePlatform::WindowsPlayer},
        {"windowsplayer", RuntimePlatform::WindowsPlayer}, {"editor", RuntimePlatform::WindowsEditor},
        {"windowseditor", RuntimePlatform::WindowsEditor}, {"osxplayer", RuntimePlatform::OSXPlayer},
        {"osxeditor", RuntimePlatform::OSXEditor},     {"linuxplayer", RuntimePlatform::LinuxPlayer},
        {"linuxeditor", RuntimePlatform::LinuxEditor}, {"webgl", RuntimePlatform::WebGLPlayer},
        {"webglplayer", RuntimePlatform::WebGLPlayer},
    };
    for (auto& r : rows)
        if (n == r.name) {
            out = r.p;
            return true;
        }
    return false;
}

// Matches whole names only: "zh-CN" is lowered to "zh-cn" and found, while "en-US" or "zh_CN"
// matches no row and returns false.
bool ParseSystemLanguage(const std::string& name, SystemLanguage& out) {
    const std::string n = Lower(name);
    struct Row { const char* name; SystemLanguage l; };
    static const Row rows[] = {
        {"english", SystemLanguage::English}, {"en", SystemLanguage::English},
        {"chinesesimplified", SystemLanguage::ChineseSimplified}, {"zh-cn", SystemLanguage::ChineseSimplified},
        {"zh-hans", SystemLanguage::ChineseSimplified}, {"chinesetraditional", SystemLanguage::ChineseTraditional},
        {"zh-tw", SystemLanguage::ChineseTraditional}, {"zh-hant", SystemLanguage::ChineseTraditional},
        {"chinese", SystemLanguage::Chinese}, {"zh", SystemLanguage::Chinese},
        {"japanese", SystemLanguage::Japanese}, {"ja", SystemLanguage::Japanese},
        {"korean", SystemLanguage::Korean}, {"ko", SystemLanguage::Korean},
        {"french", SystemLanguage::French}, {"fr", SystemLanguage::French},
        {"german", SystemLanguage::German}, {"de", SystemLanguage::German},
        {"spanish", SystemLanguage::Spanish}, {"es", SystemLanguage::Spanish},
        {"russian", SystemLanguage::Russian}, {"ru", SystemLanguage::Russian},
    };
    for (auto& r : rows)
        if (n == r.name) {
            out = r.l;
            return true;
        }
    // "Unknown" has no row either, so it ends here with `out` untouched.
    return false;
}

}  // namespace engine
