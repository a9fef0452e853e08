/*
 * Fits the render resolution, UI canvas and camera to the screen. Init comes first: it finds the
 * canvas and camera, chooses the side to match and records the original size. UpdateScreenSize
 * derives a resolution from that record, requests it and starts a timer, whose completion runs
 * ApplySizes with the values captured at the request. That step computes the full and safe canvas
 * sizes, updates the camera and scaler, and calls the caller back.
 */
#include "ui/screen/UIRoot.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/core/BindWeak.h"
#include "engine/core/Exception.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SharedFrom.h"
#include "engine/java/HostApplication.h"
#include "engine/java/JavaClassHandle.h"
#include "engine/java/JavaObjectHandle.h"
#include "engine/render/Camera.h"
#include "engine/scene/Destroy.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Format.h"
#include "engine/ui/CanvasScaler.h"
#include "kernel/state/KernelState.h"
#include "kernel/tick/EnterFrameTimer.h"
#include "platform/SDKManager.h"

namespace {
// The matched side of the canvas is pinned to its reference length and the other follows from the
// aspect ratio.
constexpr float kReferenceWidth = 1080;
constexpr float kReferenceHeight = 1920;

// Only a phone's player limits the resolution; the editor and desktop players keep theirs.
bool OnPhone() {
    const auto platform = engine::App().platform;
    return platform == engine::RuntimePlatform::Android || platform == engine::RuntimePlatform::IPhonePlayer;
}

// A missing child or object gives null instead of a failure.
template <class T>
std::shared_ptr<T> ComponentOf(const std::shared_ptr<engine::Transform>& t) {
    return t && t->gameObject() ? t->gameObject()->GetComponent<T>() : nullptr;
}
}  // namespace

bool UIRoot::MatchesWidth() const {
    auto scaler = canvasScaler.lock();
    // The exact comparison works with Init, which writes exactly 0 or 1. Without a scaler, width
    // is matched.
    return !scaler || scaler->matchWidthOrHeight == 0;
}

void UIRoot::Init() {
    engine::DontDestroyOnLoad(gameObject());
    auto t = transform();
    if (!t) throw engine::NullReferenceException();
    auto canvas = t->Find("Canvas");
    auto camera = t->Find("UICamera");
    canvasTSF = canvas;
    uiCameraTSF = camera;
    uiCamera = ComponentOf<engine::Camera>(camera);
    canvasScaler = ComponentOf<engine::CanvasScaler>(canvas);
    const auto& screen = engine::GetScreen();
    float aspect = static_cast<float>(screen.width) / static_cast<float>(screen.height);
    // Narrow screens match width: 1080 by 1920 is 0.5625 and gives 0, while 1200 by 1920 is 0.625
    // and gives 1.
    if (auto scaler = canvasScaler.lock()) scaler->matchWidthOrHeight = aspect < 0.58f ? 0.0f : 1.0f;
    // Taken before this class changes the resolution, so a later, higher limit can restore detail
    // that a lower one removed.
    _originalWidth = screen.width;
    _originalHeight = screen.height;
}

void UIRoot::UpdateScreenSize(int32_t limitValue, OnChangeScreenSizeComplete onComplete) {
    // A repeated limit returns here without calling onComplete.
    if (limitValue == currLimitValue) return;
    currLimitValue = limitValue;
    const bool matchWidth = MatchesWidth();
    int32_t limit;
    // Off a phone the limit is the full original side. On a phone, 0 selects the default for the
    // matched side.
    if (!OnPhone())
        limit = matchWidth ? _originalWidth : _originalHeight;
    else
        limit = limitValue != 0 ? limitValue : (matchWidth ? 1080 : 1920);

    std::string model = engine::App().deviceModel;
    // The unsigned char parameter matters, because tolower is undefined for negative char values
    // other than EOF.
    std::transform(model.begin(), model.end(), model.begin(), [](unsigned char c) { return std::tolower(c); });
    engine::log::Info("DeviceModel:" + model);

    const float rate = static_cast<float>(_originalWidth) / static_cast<float>(_originalHeight);
    int32_t width, height;
    // The limit only shrinks. An original 1440 by 2880 with limit 1080 has rate 0.5 and becomes
    // 1080 by 2160.
    if (matchWidth) {
        width = std::min(limit, _originalWidth);
        height = static_cast<int32_t>(std::ceil(static_cast<float>(width) / rate));
    } else {
        height = std::min(limit, _originalHeight);
        width = static_cast<int32_t>(std::ceil(rate * static_cast<float>(height)));
    }
    _fullSizeDelta = {static_cast<float>(width), static_cast<float>(height)};
    engine::GetScreen().SetResolution(width, height, true);

    auto timer = std::make_shared<EnterFrameTimer>(10, 1);
    // The callback binds the root weakly, so a pending timer does not keep it alive. The timer is
    // captured weakly too, since owning itself through its own callback would stop it from being
    // freed.
    timer->onComplete = engine::BindWeak(engine::SharedFrom(this),
                                         [timer = std::weak_ptr<EnterFrameTimer>(timer), rate, width, height, onComplete](UIRoot& root) {
                                             root.ApplySizes(timer.lock(), rate, width, height, onComplete);
                                         });
    timer->Start();
}

void UIRoot::ApplySizes(const std::shared_ptr<EnterFrameTimer>& timer, float rate, int32_t width, int32_t height,
                        const OnChangeScreenSizeComplete& onComplete) {
    if (timer) timer->Dispose();
    const bool matchWidth = MatchesWidth();
    // At rate 0.5 with width matched, the full canvas is 1080 by 2160, whatever the render
    // resolution.
    _uiCanvasFullSize = matchWidth ? engine::Vector2(kReferenceWidth, std::ceil(kReferenceWidth / rate))
                                   : engine::Vector2(std::ceil(rate * kReferenceHeight), kReferenceHeight);
    engine::log::Info(engine::text::Format("safeHeight {0} fullHeight {1}", {static_cast<float>(height), height}));

    float safeWidth = static_cast<float>(width);
    float safeHeight = static_cast<float>(height);
    const auto platform = engine::App().platform;
    if (platform == engine::RuntimePlatform::Android) {
        // This stored value serves when no current activity is found; otherwise the activity's
        // answer replaces it.
        int32_t notch = KernelState::height;
        auto activity = engine::java::JavaClassHandle(engine::java::kPlayerClassName).GetStaticObjectField("currentActivity");
        if (activity) notch = activity->CallInt("getNotchHeight");
        engine::log::Info(engine::text::Format("notchHeight {0}", {notch}));
        safeHeight -= static_cast<float>(notch);
    } else if (platform == engine::RuntimePlatform::IPhonePlayer) {
        safeWidth -= 60;
    }
    // The safe canvas keeps the matched side and takes the reduced area's shape: 1080 by 2160 less
    // a notch of 160 gives 1080 by 2000.
    const float safeRate = safeWidth / safeHeight;
    _uiCanvasSafeSize = matchWidth ? engine::Vector2(kReferenceWidth, std::ceil(kReferenceWidth / safeRate))
                                   : engine::Vector2(std::ceil(safeRate * kReferenceHeight), kReferenceHeight);

    const float w = _fullSizeDelta.x, h = _fullSizeDelta.y;
    float size;
    // The size is half the height over 100. A narrow, small screen is first scaled to the
    // reference width: 720 by 1440 gives 1.5 * 7.2 = 10.8. Otherwise it is at least 9.6, as for
    // 720 by 1280.
    if (w / h < kReferenceWidth / kReferenceHeight && w < kReferenceWidth)
        size = (kReferenceWidth / w) * (h * 0.5f / 100);
    else
        size = std::max(kReferenceHeight * 0.5f / 100, h * 0.5f / 100);
    SetUICameraOrthographicSize(size);
    SetCanvasScalerReferenceResolution(_uiReferenceResolution);

    const auto& screen = engine::GetScreen();
    engine::log::Info(engine::text::Format(
        "CurrentResolution {0} {1} | Fullsize {2} {3} | SafeArea {4} {5} | UIFullsize {6} {7} | UISafesize {8} {9} | "
        "ScreenOutput {10} {11} | RecordOriginal {12} {13}",
        {screen.currentResolution.width, screen.currentResolution.height, _fullSizeDelta.x, _fullSizeDelta.y, safeWidth,
         safeHeight, _uiCanvasFullSize.x, _uiCanvasFullSize.y, _uiCanvasSafeSize.x, _uiCanvasSafeSize.y, screen.width,
         screen.height, _originalWidth, _originalHeight}));
    // Called last, so the callback sees the final sizes.
    if (onComplete) onComplete();
}

void UIRoot::SetUICameraOrthographicSize(float value) {
    // The weak pointer may still lock after the engine has destroyed the camera, hence the second
    // test.
    if (auto cam = uiCamera.lock(); engine::IsAlive(cam)) cam->orthographicSize = value;
}

void UIRoot::SetCanvasScalerReferenceResolution(engine::Vector2 value) {
    if (auto scaler = canvasScaler.lock(); engine::IsAlive(scaler)) scaler->referenceResolution = value;
}

// Start-up does not call Init, which has to be run separately.
void UIRoot::OnStarted() { SDKManager::Init(gameObject()); }
