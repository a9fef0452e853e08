#pragma once
// The boot panel: a progress bar with a status line inside a hot-update frame, and a dialog
// with one OK button. It runs the build-version check, the file comparison and the download
// against the content-delivery server, then calls the kernel back once. The bar moves towards
// its target every frame; when it is full the panel shows "welcome..." and removes itself
// 300 ms later. Main thread only.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Player.h"
#include "engine/scene/SceneComponent.h"
#include "engine/script/Delegate.h"
#include "update/GFileBundleInfo.h"

namespace engine {
class SceneObject;
class UITextLabel;
class UIImage;
class UIButton;
}
class GLoaderQueue;

class BootstrapPanel : public engine::SceneComponent {
public:
    using OnCompleteDelegate = engine::Delegate<void()>;

    inline static float MaxProgress = 0.8f;
    inline static const bool joinsReset_ = engine::JoinsReset([] { MaxProgress = 0.8f; });

    std::shared_ptr<engine::SceneObject> hotUpdateFrame;
    std::shared_ptr<engine::UITextLabel> progressText;
    std::shared_ptr<engine::UIImage> progressBar;
    std::shared_ptr<engine::SceneObject> confrim;
    std::shared_ptr<engine::UITextLabel> confrimText;
    std::shared_ptr<engine::UIButton> confrimOKBtn;
    OnCompleteDelegate onCompleteBootStrap;
    bool showDownLoadConfirmPanel = true;
    bool noNetCanEnter = false;
    float currentMaxProgress = 0;
    float pregressStep = 0.015f;
    float currentProgress = 0;
    bool GameEntered = false;

    void Boot();
    void OnEnterGame();
    void SetProgressBar(float value) { currentMaxProgress = value; }
    void HideAll();

    void OnFrame() override;
    void CopyFieldsTo(engine::SceneComponent& clone) const override;
    void RemapClonedReferences(const engine::CloneMap& map) override;

    // Rounds to 2 decimals, halves away from zero, after the single-precision division.
    static double ToMegabytes(float bytes);
    // The shortest decimal text of a number ("2", "1.5", "12.35").
    static std::string ShortestText(double value);

private:
    void RevealHotUpdateFrame();
    void CheckEnterGame();
    void ExecCompareCDNBuildVersion();
    void OnBuildVersionCompared(int check, bool needDownloadapp);
    void OnFilesCompared(std::vector<Rare::GFileBundleInfoPtr> diffList, float totalByteSize);
    // The error report of check `check`, bound to this panel.
    std::function<void()> OnCheckError(int check);
    void OnCompareCDNBuildVersionError(int check);
    void StartLoadingBundle(std::vector<Rare::GFileBundleInfoPtr> diffList, double totalMB, float totalByteSize);
    // After a download that brought a new build version: the build in use is the data
    // folder's, which stays the old one when the update did not arrive whole.
    static void ReadRuntimeBuildVersionBack();
    void OnDownloadProgress(const GLoaderQueue& queue, double totalMB, float totalByteSize);
    void SetProgressText(const std::string& content);
    void ShowConfrim(const std::string& content, OnCompleteDelegate onOKCallBack);
    void HideConfrim();
    void FinishSplash();
    std::shared_ptr<BootstrapPanel> Self();

    // Each check has a number; after its first error its later reports are ignored.
    int check_ = 0;
    int failedCheck_ = -1;
};
