#include "Runner.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <thread>

#include "BootScene.h"
#include "Terminal.h"
#include "engine/ads/AdSdk.h"
#include "engine/core/Files.h"
#include "engine/core/Runtime.h"
#include "common/LevelHelper.h"
#include "engine/java/HostApplication.h"
#include "net/GSocketDefine.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/scene/Player.h"
#include "kernel/ApplicationTs.h"

namespace runner {

namespace {

std::string Absolute(const std::string& path) {
    if (path.empty()) return path;
    std::error_code ec;
    auto abs = std::filesystem::absolute(path, ec);
    return ec ? path : abs.lexically_normal().string();
}

std::string ExecutableDir() {
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::current_path().string() : exe.parent_path().string();
}

// Texts are built by appending: GCC 12 at -O3 misreads a literal put before a temporary string.
std::string Joined(const auto& values) {
    std::string out;
    for (const auto& v : values) {
        if (!out.empty()) out += ',';
        out += std::to_string(v);
    }
    return out;
}

std::string VibrateLine(const engine::java::VibratorCall& c) {
    using Form = engine::java::VibratorCall::Form;
    std::string line = "[vibrate] ";
    switch (c.form) {
        case Form::Duration:
            line += std::to_string(c.milliseconds);
            line += " ms";
            return line;
        case Form::Effect:
            line += "waveform ";
            line += Joined(c.timings);
            line += " at ";
            line += Joined(c.amplitudes);
            line += " repeat ";
            line += std::to_string(c.repeat);
            return line;
        case Form::Pattern:
            line += "pattern ";
            line += Joined(c.timings);
            line += " repeat ";
            line += std::to_string(c.repeat);
            return line;
    }
    return "[vibrate]";
}

void ApplyFacts(const RunnerOptions& o, Terminal* terminal) {
    engine::Application& app = engine::App();
    app.streamingAssetsPath = Absolute(o.packageDir);
    // A package archive is read through "jar:" URLs, the way the Android player reads its APK.
    if (engine::files::FileExists(o.packageDir)) app.streamingAssetsPath = "jar:file://" + app.streamingAssetsPath + "!/assets";
    app.persistentDataPath = Absolute(o.dataDir);
    app.dataPath = ExecutableDir();
    if (o.platform) app.platform = *o.platform;
    if (o.language) app.systemLanguage = *o.language;
    app.version = o.appVersion;
    if (o.offline) app.internetReachability = engine::NetworkReachability::NotReachable;
    engine::files::CreateDirectory(app.persistentDataPath);
    std::function<void(const engine::java::VibratorCall&)> onVibrate;
    auto& ads = engine::ads::AdSdk::Get();
    ads.SetBehaviour(o.ads);
    if (terminal) {
        onVibrate = [terminal](const engine::java::VibratorCall& c) { terminal->PrintLine(VibrateLine(c)); };
        ads.SetToastObserver([terminal](const std::string& text) { terminal->PrintLine("[toast] " + text); });
    }
    engine::java::RegisterHostApplication({o.notchHeight, o.notchHeight, !o.noActivity}, onVibrate);
    if (!o.keyTable.empty()) GSocketDefine::LoadKeyTable(o.keyTable);
    if (!o.levelServer.empty()) LevelHelper::SetServerBaseAddress(o.levelServer);
}

// Whether start-up reached the scripts and how the entry module ended; `before` is the host
// that was there when the run began (none in a fresh process).
int ExitCode(const std::shared_ptr<ApplicationTs>& before) {
    const auto& host = ApplicationTs::_Instance;
    const auto outcome = host && host != before ? host->entryOutcome() : ApplicationTs::EntryOutcome::NotRun;
    switch (outcome) {
        case ApplicationTs::EntryOutcome::Ran: return kExitOk;
        case ApplicationTs::EntryOutcome::Failed:
            std::fprintf(stderr, "quillmoor: the entry module GameMain failed\n");
            return kExitEntryFailed;
        case ApplicationTs::EntryOutcome::NotRun: break;
    }
    std::fprintf(stderr, "quillmoor: start-up stopped before the scripts ran\n");
    return kExitNoScripts;
}

}  // namespace

int Run(const RunnerOptions& o, Terminal* terminal) {
    const std::shared_ptr<ApplicationTs> hostBefore = ApplicationTs::_Instance;
    engine::Player& player = engine::Player::Get();
    player.Reset();
    ApplyFacts(o, terminal);
    BootSceneSetup setup;
    setup.panel.showDownLoadConfirmPanel = !o.noDialogs;
    setup.panel.noNetCanEnter = o.enterWithoutNetwork;
    setup.terminal = terminal;
    setup.autoConfirm = o.yes;
    BuildBootScene(player, setup);

    using Clock = std::chrono::steady_clock;
    const int fps = o.fps.value_or(kDefaultFps);
    const float nominalDelta = 1.0f / static_cast<float>(fps);
    // --frames alone runs as fast as it can; everything else keeps real time.
    const bool realTime = !(o.frames && !o.fps);
    const int64_t frameLimit = o.frames ? *o.frames : (o.seconds ? -1 : kDefaultFrameLimit);
    const auto frameTime = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / fps));

    engine::InputPlayback input(o.input);
    auto last = Clock::now();
    auto next = last;
    for (int64_t frame = 0; frameLimit < 0 || frame < frameLimit; ++frame) {
        if (engine::App().quitRequested) break;
        if (o.seconds && engine::GameClock().UnscaledTime() >= *o.seconds) break;
        float delta = nominalDelta;
        if (realTime) {
            next += frameTime;
            std::this_thread::sleep_until(next);
            auto now = Clock::now();
            if (frame > 0) delta = std::chrono::duration<float>(now - last).count();
            last = now;
            if (now > next + frameTime * 4) next = now;  // far behind: do not race to catch up
        } else {
            // As fast as it can, but not past the platform's own work: a frame that would have
            // waited for a write on a phone waits here too.
            engine::Runtime::Get().background.WaitIdle(std::chrono::seconds(5));
        }
        // Events due by the time this frame reaches apply at its start.
        input.Feed(engine::GameClock().UnscaledTime() + delta, engine::Input::Get());
        player.Step(delta);
    }
    std::fflush(stdout);
    const int code = ExitCode(hostBefore);
    player.Quit();
    player.Reset();  // cancels what still waits, so nothing outlives the run
    return code;
}

}  // namespace runner
