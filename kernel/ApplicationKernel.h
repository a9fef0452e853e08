#pragma once
// The boot component of the first scene: sets the process and screen up, starts the start-up
// chain (package extraction, resource manager, catalogue, configuration, boot panel, UI root,
// script host) and pumps the tick list every frame. The process-wide values that other
// subsystems read and write live in KernelState.
// Main thread only.
//
// Where each group lives:
//   ApplicationKernel.cpp   creation (process and screen set-up), the per-frame pump, the
//                           Android-side receivers
//   PackageExtraction.cpp   the package's build version against the data folder's, extraction
//   StartupChain.cpp        resource manager to boot panel to UI root to script host
//   kernel/state/KernelState.h  the statics other subsystems read and write
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Player.h"
#include "engine/scene/SceneComponent.h"
#include "engine/script/Delegate.h"

class ApplicationTs;
class GResManager;
namespace DOVoruruvod {
class ObjectPoolManager;
}
namespace Rare {
struct BuildVersion;
}

class ApplicationKernel : public engine::SceneComponent {
public:
    using OnNativeMessageReceive = engine::Delegate<void(std::string)>;

    ApplicationKernel();

    std::string testScene;
    OnNativeMessageReceive onNativeMessageReceive;

    // The build versions, the environment flag and the notch height are in KernelState; the
    // binding shows them to scripts as this class's static fields.

    static void OnInitSuccessful(const std::optional<std::string>& height);
    static std::shared_ptr<ApplicationTs> GetApplicationTs() { return appTs; }
    static std::shared_ptr<DOVoruruvod::ObjectPoolManager> GetObjectPoolManager() { return objPoolManager; }
    static std::shared_ptr<GResManager> GetResManager() { return resManager; }
    static void SetProgressBar(float fillCount);

    void InitApplicationTS();
    void StartTs() { InitApplicationTS(); }
    void InitResManager();
    // The extraction check, which continues into the start-up chain.
    void CheckExtractResource();
    // The start-up chain from the resource manager's initialisation on.
    void InitApplication();

    // Reached by name from the host application.
    void OnReceiveMessage(const std::string& obj);
    void GerScreenData();

    void OnCreated() override;
    void OnFrame() override;
    void OnLateFrame() override;
    void OnAppQuit() override;

    void CopyFieldsTo(engine::SceneComponent& clone) const override;

private:
    // The extraction: paths, and the files the merge copies and deletes.
    struct Extraction {
        std::string packageFolder;
        std::string dataFolder;
        std::vector<std::string> copyList;
        std::vector<std::string> deleteList;
        std::string packageCatalogue;
    };

    void OnPackageBuildVersionRead(const std::string& text);
    void OnDataBuildVersionRead(const Rare::BuildVersion& package, const std::string& stored);
    void OnExtractResource();
    void CopyTsFiles();
    void OnPackageCatalogueRead(const std::string& packageText);
    void OnDataCatalogueRead(const std::string& dataText);
    void FinishExtraction();
    void OnConfigurationRead();
    void OnBootPanelDone();
    void OnScreenSizeApplied();
    // Reads a text file through a text loader; a failed read stops the chain with an error
    // naming `step`.
    void ReadText(const std::string& path, const std::string& step, std::function<void(const std::string&)> then);
    std::weak_ptr<ApplicationKernel> Weak();

    Extraction extraction_;

    inline static std::shared_ptr<ApplicationTs> appTs;
    inline static std::shared_ptr<DOVoruruvod::ObjectPoolManager> objPoolManager;
    inline static std::shared_ptr<GResManager> resManager;
    inline static const bool joinsReset_ = engine::JoinsReset([] {
        appTs.reset();
        objPoolManager.reset();
        resManager.reset();
    });
};
