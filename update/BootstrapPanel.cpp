/*
 * Runs the start-up update as a chain of callbacks: Boot, the build-version check, the file
 * comparison, an optional dialog, the download, and OnEnterGame. Steps that cannot or need not
 * update go straight to OnEnterGame, which fires the completion callback. Meanwhile each step sets
 * currentMaxProgress, and OnFrame moves the bar towards it. OnEnterGame leaves that target at
 * 0.75, so the closing splash waits until SetProgressBar or a write to the field raises it
 * further. Callbacks that outlive a call hold the panel weakly.
 */
#include "update/BootstrapPanel.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "common/PlatformUtil.h"
#include "engine/core/BindWeak.h"
#include "engine/core/Exception.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/Destroy.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Task.h"
#include "engine/text/Format.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UITextLabel.h"
#include "kernel/state/KernelState.h"
#include "kernel/tick/EnterFrameTimer.h"
#include "resources/GLoaderQueue.h"
#include "resources/GResManager.h"
#include "update/BuildVersion.h"
#include "update/GFileManager.h"

namespace {

// The resource manager the panel takes its paths from; a scene without one is a failure.
GResManager& ResManager() {
    auto r = GResManager::GetInstance();
    if (!r) throw engine::NullReferenceException();
    return *r;
}

// Runs `then` once after `ms` of game time, disposing the timer first.
void After(uint32_t ms, std::function<void()> then) {
    auto timer = std::make_shared<EnterFrameTimer>(ms, 1);
    // The callback is stored in the timer itself, so a strong pointer there would form an
    // ownership cycle.
    std::weak_ptr<EnterFrameTimer> weak = timer;
    timer->onComplete = [weak, then = std::move(then)] {
        if (auto t = weak.lock()) t->Dispose();
        then();
    };
    timer->Start();
}

bool NetworkReachable() { return engine::App().internetReachability != engine::NetworkReachability::NotReachable; }

}  // namespace

// Needs the panel to be owned by a shared_ptr already; shared_from_this throws otherwise.
std::shared_ptr<BootstrapPanel> BootstrapPanel::Self() { return std::static_pointer_cast<BootstrapPanel>(shared_from_this()); }

double BootstrapPanel::ToMegabytes(float bytes) {
    // For example, 1300000 bytes give 1.2398, which rounds to 1.24.
    float mb = bytes * (1.0f / 1024.0f) * (1.0f / 1024.0f);
    double wide = static_cast<double>(mb);
    return std::round(wide * 100.0) / 100.0;
}

std::string BootstrapPanel::ShortestText(double value) {
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, value);
    // to_chars writes no terminating zero, so the end of the text comes from r.ptr.
    return std::string(buf, r.ptr);
}

void BootstrapPanel::Boot() {
    HideConfrim();
    if (PlatformUtil::IsAndroidPlayer() || PlatformUtil::IsIPhonePlayer()) {
        // On phones the frame is hidden for 100 ms, then shown, and the check starts from another
        // timer. Other platforms go to the check at once.
        if (hotUpdateFrame) hotUpdateFrame->SetActive(false);
        After(100, engine::BindWeak(Self(), &BootstrapPanel::RevealHotUpdateFrame));
    } else {
        CheckEnterGame();
    }
}

void BootstrapPanel::RevealHotUpdateFrame() {
    if (hotUpdateFrame) hotUpdateFrame->SetActive(true);
    After(1, engine::BindWeak(Self(), &BootstrapPanel::CheckEnterGame));
}

void BootstrapPanel::CheckEnterGame() {
    auto res = GResManager::GetInstance();
    // A missing resource manager counts as hot update switched off. With no network the game
    // starts without a dialog, whatever noNetCanEnter says; that flag matters once a check has
    // begun.
    bool hotUpdate = res && res->GetHotUpdateEnabled();
    if (hotUpdate && !PlatformUtil::IsRunInEditor() && NetworkReachable())
        ExecCompareCDNBuildVersion();
    else
        OnEnterGame();
}

// The hot-update check in steps: the build version, then the file comparison, then (after the
// dialog, for a large download) the download itself.
void BootstrapPanel::ExecCompareCDNBuildVersion() {
    // Also the entry point for a retry. The target drops back then, but the bar does not, since
    // OnFrame only adds to it.
    currentMaxProgress = 0.05f;
    auto res = GResManager::GetInstance();
    auto bases = res->GetAssetBundlesCDNPath();
    engine::log::Info("HotUpdateCDN URL:" + (bases.empty() ? std::string() : bases.front()));
    SetProgressText("Loading ...");
    // A retry gets a new number. If check 1 has failed and check 2 is running, a second error from
    // check 1 still matches failedCheck_ and is dropped.
    const int check = ++check_;
    Rare::GFileManager::GetInstance()->CompareCDNBuildVersion(
        res->GetDefaultAssetBundlesCDNPath() + "/buildversion.txt",
        engine::BindWeak(Self(), [check](BootstrapPanel& p, bool needDownloadapp) { p.OnBuildVersionCompared(check, needDownloadapp); }),
        OnCheckError(check));
}

void BootstrapPanel::OnBuildVersionCompared(int check, bool needDownloadapp) {
    // The error report may come first; its dialog or game start then stands, and this result is
    // ignored.
    if (failedCheck_ == check) return;
    if (needDownloadapp) {
        if (noNetCanEnter) {
            OnEnterGame();
            return;
        }
        // When confirmation dialogs are switched off, ShowConfrim runs this action directly and
        // the application quits without asking.
        ShowConfrim("游戏有新版本更新，请前往应用商店下载最新版本", [] { engine::App().Quit(); });
        return;
    }
    // The server's version is adopted before any file has been fetched;
    // ReadRuntimeBuildVersionBack corrects it after a download if the stored version differs.
    KernelState::runtimeBuildVersion = Rare::GFileManager::GetInstance()->cdnBuildVersion;
    currentMaxProgress = 0.1f;
    SetProgressText("Loading...");
    // The file comparison reports errors under the same check number, so both stages together
    // raise one error at most.
    Rare::GFileManager::GetInstance()->CompareFiles(ResManager().GetDefaultAssetBundlesCDNPath() + "/bundleFiles.txt",
                                                    engine::BindWeak(Self(), &BootstrapPanel::OnFilesCompared), OnCheckError(check));
}

void BootstrapPanel::OnFilesCompared(std::vector<Rare::GFileBundleInfoPtr> diffList, float totalByteSize) {
    engine::log::Info("Diff Files Count:" + std::to_string(diffList.size()));
    if (diffList.empty()) {
        engine::log::Info("no need update files");
        OnEnterGame();
        return;
    }
    double totalMB = ToMegabytes(totalByteSize);
    // A total equal to the limit already asks the player; a smaller one downloads without a
    // dialog.
    if (totalMB >= ResManager().GetPanelShowDownLoadSize()) {
        ShowConfrim(engine::text::Format("游戏有新内容，共{0}MB，点击确定开始下载", {ShortestText(totalMB)}),
                    engine::BindWeak(Self(), [diffList, totalMB, totalByteSize](BootstrapPanel& p) {
                        p.StartLoadingBundle(diffList, totalMB, totalByteSize);
                    }));
    } else {
        StartLoadingBundle(std::move(diffList), totalMB, totalByteSize);
    }
}

std::function<void()> BootstrapPanel::OnCheckError(int check) {
    return engine::BindWeak(Self(), [check](BootstrapPanel& p) { p.OnCompareCDNBuildVersionError(check); });
}

void BootstrapPanel::OnCompareCDNBuildVersionError(int check) {
    if (failedCheck_ == check) return;
    // Recorded before anything else, so a repeated error cannot open a second dialog or enter the
    // game again.
    failedCheck_ = check;
    engine::log::Info("cdn 对比失败");
    if (noNetCanEnter) {
        OnEnterGame();
        return;
    }
    ShowConfrim("获取最新版本信息失败，请检查网络连接，点击确定重试",
                [retry = engine::BindWeak(Self(), &BootstrapPanel::ExecCompareCDNBuildVersion)] {
                    engine::log::Error("Get Buildversion Error");
                    retry();
                });
}

void BootstrapPanel::StartLoadingBundle(std::vector<Rare::GFileBundleInfoPtr> diffList, double totalMB, float totalByteSize) {
    currentMaxProgress = 0.15f;
    // Must be worked out before the list is moved into the download call below. Null entries are
    // skipped.
    const bool versionChanges = std::any_of(diffList.begin(), diffList.end(), [](const Rare::GFileBundleInfoPtr& r) {
        return r && r->nameWithHash == Rare::GFileManager::FILENAME_BUILDVERSION_TXT;
    });
    Rare::GFileManager::GetInstance()->DownloadFilesByBundleInfo(
        ResManager().GetAssetBundlesCDNPath(), std::move(diffList),
        engine::BindWeak(Self(),
                         [totalMB, totalByteSize](BootstrapPanel& p, std::shared_ptr<GLoaderQueue> queue) {
                             if (queue) p.OnDownloadProgress(*queue, totalMB, totalByteSize);
                         }),
        engine::BindWeak(Self(), [versionChanges](BootstrapPanel& p, std::shared_ptr<GLoaderQueue>) {
            // The bundle information is reloaded before the game is entered, so the completion
            // callback runs after the reload.
            Rare::GFileManager::GetInstance()->LoadBundlesInfo();
            if (versionChanges) ReadRuntimeBuildVersionBack();
            p.currentMaxProgress = 0.75f;
            p.OnEnterGame();
        }));
}

void BootstrapPanel::ReadRuntimeBuildVersionBack() {
    const std::string path = Rare::GFileManager::GetInstance()->GetBuildVersionConfigPersistentDataPath();
    try {
        auto stored = Rare::BuildVersion::Parse(engine::files::ReadText(path));
        // Text that does not parse leaves the version as it was, and so does a read that throws,
        // which is logged.
        if (!stored) return;
        const std::string version = stored->Normalised();
        if (version == KernelState::runtimeBuildVersion) return;
        engine::log::Warning("The update did not arrive whole; running build " + version);
        KernelState::runtimeBuildVersion = version;
    } catch (const std::exception& e) {
        engine::log::Exception(e, "reading the data folder's build version");
    }
}

void BootstrapPanel::OnDownloadProgress(const GLoaderQueue& queue, double totalMB, float totalByteSize) {
    if (totalMB >= 2) {
        double loadedMB = ToMegabytes(queue.GetProgressByteSize());
        auto rateK = static_cast<int64_t>(std::floor(queue.GetLoadRate() / 1024.0f));
        SetProgressText(engine::text::Format("downloading...{0}MB/{1}MB {2}k/S {3}/{4}",
                                             {ShortestText(loadedMB), ShortestText(totalMB), rateK, queue.GetCurrentLoadedCount(),
                                              queue.GetTotalLoadCount()}));
        // The download spans 0.15 to 0.85 of the bar: half the bytes loaded gives 0.5. The total
        // is at least about 2 MB in this branch, so the division is never by zero.
        currentMaxProgress = 0.15f + (queue.GetProgressByteSize() / totalByteSize) * 0.7f;
    } else {
        SetProgressText("Loading...");
        currentMaxProgress = 0.75f;
    }
}

void BootstrapPanel::OnEnterGame() {
    SetProgressText("Initialize...");
    currentMaxProgress = 0.75f;
    engine::log::Error("enter Game");
    if (onCompleteBootStrap) {
        // The callback is moved out and the member cleared before the call, so entering again,
        // even from inside the callback, does not run the same one twice.
        auto callback = std::move(onCompleteBootStrap);
        onCompleteBootStrap = {};
        callback();
    }
}

void BootstrapPanel::HideAll() {
    if (hotUpdateFrame) hotUpdateFrame->SetActive(false);
    // Once the references are dropped, later progress texts and bar updates do nothing, because
    // their users test for null.
    hotUpdateFrame.reset();
    progressText.reset();
    progressBar.reset();
    confrim.reset();
    confrimText.reset();
    confrimOKBtn.reset();
}

void BootstrapPanel::SetProgressText(const std::string& content) {
    if (progressText) progressText->SetText(content);
}

void BootstrapPanel::ShowConfrim(const std::string& content, OnCompleteDelegate onOKCallBack) {
    // With dialogs switched off, the action runs immediately, as if OK had been pressed.
    if (!showDownLoadConfirmPanel) {
        if (onOKCallBack) onOKCallBack();
        return;
    }
    if (confrim) confrim->SetActive(true);
    if (confrimText) confrimText->SetText(content);
    if (!confrimOKBtn) return;
    // One OK action per dialog: a dialog shown again must not stack actions.
    confrimOKBtn->onClick->RemoveAllListeners();
    // The panel holds the button, so a strong pointer in the button's listener would tie the two
    // in a cycle.
    std::weak_ptr<BootstrapPanel> self = Self();
    confrimOKBtn->onClick->AddListener([self, onOKCallBack] {
        // Hiding comes before the action: HideConfrim also clears the button's listeners, so the
        // other order would wipe out a dialog that the action had just opened.
        if (auto p = self.lock()) p->HideConfrim();
        if (onOKCallBack) onOKCallBack();
    });
}

void BootstrapPanel::HideConfrim() {
    if (confrimOKBtn) confrimOKBtn->onClick->RemoveAllListeners();
    if (confrim) confrim->SetActive(false);
}

void BootstrapPanel::OnFrame() {
    if (currentProgress < currentMaxProgress) {
        // The step is per frame, not per second: at 0.015 the way from 0 to 0.75 takes about 50
        // frames. The last step may pass the target by less than one step.
        currentProgress += pregressStep;
        if (progressBar) progressBar->SetFillAmount(currentProgress);
    }
    // GameEntered is set when the bar is full, not in OnEnterGame, and keeps the splash from being
    // started again on later frames.
    if (currentProgress >= 1 && !GameEntered) {
        GameEntered = true;
        FinishSplash();
    }
}

namespace {
// The weak pointer is taken by value so that it lives in the coroutine across the delay without
// keeping the panel alive.
engine::Task CloseAfterWelcome(std::weak_ptr<BootstrapPanel> self) {
    co_await engine::Delay(300);
    engine::BindWeak(std::move(self), [](BootstrapPanel& p) {
        p.HideAll();
        engine::Destroy(p.gameObject());
    })();
}
}  // namespace

void BootstrapPanel::FinishSplash() {
    SetProgressText("welcome...");
    CloseAfterWelcome(Self());
}

void BootstrapPanel::CopyFieldsTo(engine::SceneComponent& clone) const {
    // The clone must be a BootstrapPanel. The completion callback, GameEntered and the check
    // numbers are not copied, so a fresh clone keeps its defaults for them.
    auto& c = static_cast<BootstrapPanel&>(clone);
    c.hotUpdateFrame = hotUpdateFrame, c.progressText = progressText, c.progressBar = progressBar;
    c.confrim = confrim, c.confrimText = confrimText, c.confrimOKBtn = confrimOKBtn;
    c.showDownLoadConfirmPanel = showDownLoadConfirmPanel;
    c.noNetCanEnter = noNetCanEnter;
    c.pregressStep = pregressStep;
    c.currentMaxProgress = currentMaxProgress;
    c.currentProgress = currentProgress;
}

void BootstrapPanel::RemapClonedReferences(const engine::CloneMap& map) {
    // The copied pointers still refer to the source's objects; the map replaces each with its
    // counterpart for the clone.
    hotUpdateFrame = map.Map(hotUpdateFrame);
    progressText = map.Map(progressText);
    progressBar = map.Map(progressBar);
    confrim = map.Map(confrim);
    confrimText = map.Map(confrimText);
    confrimOKBtn = map.Map(confrimOKBtn);
}
