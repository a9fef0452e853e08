/*
 * Boots the process from a scene component and then serves as its link to the frame loop and the
 * host application. OnCreated readies the tick runner and the resource manager before it starts
 * the extraction check. From then on the frame hooks drive TickRunner, and quitting disconnects
 * GNetManager. The resource manager and the script host are components on the same scene object,
 * published through static pointers.
 */
#include "kernel/ApplicationKernel.h"

#include <cctype>
#include <charconv>

#include "common/JProxy.h"
#include "engine/core/Exception.h"
#include "engine/core/Log.h"
#include "engine/core/OverflowException.h"
#include "engine/core/Runtime.h"
#include "engine/scene/Destroy.h"
#include "engine/scene/SceneObject.h"
#include "kernel/ApplicationTs.h"
#include "kernel/state/KernelState.h"
#include "kernel/tick/TickRunner.h"
#include "net/GNetManager.h"
#include "platform/HapticsManager.h"
#include "resources/GResManager.h"
#include "update/BootstrapPanel.h"

// By-name calls look these strings up, so they must stay as they are even if a method is renamed.
ApplicationKernel::ApplicationKernel() {
    RegisterMethod("OnReceiveMessage", &ApplicationKernel::OnReceiveMessage);
    RegisterMethod("GerScreenData", &ApplicationKernel::GerScreenData);
}

// Being weak, the pointer lets its holder notice that the component is gone instead of keeping it
// alive.
std::weak_ptr<ApplicationKernel> ApplicationKernel::Weak() {
    return std::static_pointer_cast<ApplicationKernel>(shared_from_this());
}

void ApplicationKernel::OnCreated() {
    engine::log::Info("ApplicationKernel created: setting up the process");
    auto& app = engine::App();
    auto& screen = engine::GetScreen();
    app.runInBackground = true;
    screen.autorotateToPortrait = true;
    screen.autorotateToPortraitUpsideDown = false;
    screen.autorotateToLandscapeLeft = false;
    screen.autorotateToLandscapeRight = false;
    screen.orientation = engine::ScreenOrientation::Portrait;
    screen.sleepTimeout = engine::Screen::NeverSleep;
    screen.fullScreen = true;

    // The frame hooks live on this object, so losing it in a scene load would stop the tick pump.
    engine::DontDestroyOnLoad(gameObject());
    if (auto camera = engine::SceneObject::FindWithTag("MainCamera"))
        engine::DontDestroyOnLoad(camera);
    else
        engine::log::Warning("No scene object is tagged MainCamera; start-up goes on without keeping one");

    // CheckExtractResource must come last: it continues into the start-up chain, and by then
    // resManager is set.
    TickRunner::GetInstance()->Init();
    InitResManager();
    HapticsManager::Init();
    // The flag is only ever raised here; for other languages it keeps the value it already had.
    if (app.systemLanguage == engine::SystemLanguage::ChineseSimplified) {
        KernelState::isDebugEnvironment = true;
        engine::log::Info("当前测试环境");
    } else {
        engine::log::Info("当前正式环境");
    }
    CheckExtractResource();
}

void ApplicationKernel::OnFrame() { TickRunner::GetInstance()->Update(); }

void ApplicationKernel::OnLateFrame() { TickRunner::GetInstance()->LateUpdate(); }

void ApplicationKernel::OnAppQuit() { GNetManager::GetInstance()->Disconnect(); }

// A message that arrives while no delegate is set is dropped, not queued.
void ApplicationKernel::OnReceiveMessage(const std::string& obj) {
    if (onNativeMessageReceive) onNativeMessageReceive(obj);
}

// The returned int is not used; the height is stored by OnInitSuccessful.
void ApplicationKernel::GerScreenData() {
    auto utils = JProxy::GetJavaClass("com.lumexia.vorn.Utils");
    JProxy::AJCCallStaticInt(utils, "NotchScreen");
}

// Parses the whole text before it stores anything, so a text that throws leaves
// KernelState::height unchanged. For example, " +84 " is trimmed to "84" and stored as 84.
void ApplicationKernel::OnInitSuccessful(const std::optional<std::string>& text) {
    engine::log::Info("留海高度：" + text.value_or(""));
    if (!text) throw engine::ArgumentNullException("Value cannot be null. (Parameter 's')");
    // Decimal, optional sign, white space around it.
    std::string_view s = *text;
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    // std::from_chars accepts a minus sign but no plus sign.
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    int32_t value = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    // "2147483648" is one above the int32_t maximum and ends as an overflow; an empty text ends as
    // a format error.
    if (s.empty() || ec == std::errc::result_out_of_range) {
        if (ec == std::errc::result_out_of_range) throw engine::OverflowException("Value was either too large or too small for an Int32.");
        throw engine::FormatException();
    }
    // For "12px" the conversion yields 12 but stops at the "p", so the end check rejects it.
    if (ec != std::errc() || end != s.data() + s.size()) throw engine::FormatException();
    KernelState::height = value;
}

// Does nothing when no BootstrapPanel is found.
void ApplicationKernel::SetProgressBar(float fillCount) {
    if (auto panel = engine::FindObjectOfType<BootstrapPanel>()) panel->SetProgressBar(fillCount);
}

// appTs is set before Init runs, so GetApplicationTs already answers while the entry module is
// evaluated.
void ApplicationKernel::InitApplicationTS() {
    auto go = gameObject();
    if (!go) throw engine::NullReferenceException();
    appTs = go->GetOrAddComponent<ApplicationTs>();
    appTs->Init();
}

void ApplicationKernel::InitResManager() {
    auto go = gameObject();
    if (!go) throw engine::NullReferenceException();
    resManager = go->GetOrAddComponent<GResManager>();
}

// The cast is unchecked, so the clone must be an ApplicationKernel. Only testScene is carried
// over, not the message delegate or the extraction state.
void ApplicationKernel::CopyFieldsTo(engine::SceneComponent& clone) const {
    static_cast<ApplicationKernel&>(clone).testScene = testScene;
}
