// The extraction check and the package-to-data-folder merge of the start-up chain.
#include <algorithm>

#include "common/PlatformUtil.h"
#include "common/Util.h"
#include "engine/core/BindWeak.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "kernel/ApplicationKernel.h"
#include "kernel/CatalogueMerge.h"
#include "kernel/state/KernelState.h"
#include "resources/GTextLoader.h"
#include "update/BuildVersion.h"
#include "update/GFileManager.h"

namespace files = engine::files;

// Loads one text and passes it to then, with an absent text turned into an empty string, so the
// receiver can't tell the two apart. If the load fails, then is not called: the chain ends there,
// with step and path in the log. Both callbacks are set before Load, so a load that finishes at
// once still finds them.
void ApplicationKernel::ReadText(const std::string& path, const std::string& step, std::function<void(const std::string&)> then) {
    auto loader = std::make_shared<GTextLoader>();
    loader->SetUrl(path);
    loader->OnLoadComplete = [then = std::move(then)](std::shared_ptr<GBaseLoader> l) {
        auto text = std::static_pointer_cast<GTextLoader>(l)->GetText();
        then(text.value_or(std::string()));
    };
    loader->OnLoadError = [step, path](std::shared_ptr<GBaseLoader>) {
        engine::log::Error("Start-up stopped at " + step + ": could not read " + path);
    };
    loader->Load();
}

// The extraction check in steps: the package's build version, then the data folder's, then
// either the start-up chain or the extraction.
void ApplicationKernel::CheckExtractResource() {
    // In the editor the chain goes straight on, with no version check and no extraction.
    if (PlatformUtil::IsRunInEditor()) {
        InitApplication();
        return;
    }
    auto fm = Rare::GFileManager::GetInstance();
    fm->TidyDataFolder();
    ReadText(fm->GetBuildVersionConfigStreamingAssetsPath(), "the package build version",
             engine::BindWeak(Weak(), &ApplicationKernel::OnPackageBuildVersionRead));
}

// Goes straight to the extraction if the data folder or its version file is missing; otherwise the
// decision waits for OnDataBuildVersionRead. A package version that can't be parsed stops
// start-up, as there is nothing to compare with.
void ApplicationKernel::OnPackageBuildVersionRead(const std::string& text) {
    engine::log::Info(text);
    auto package = Rare::BuildVersion::Parse(text);
    if (!package) {
        engine::log::Error("Start-up stopped at the package build version: \"" + text + "\" is not a version");
        return;
    }
    // The package version counts as the running one for now. The paths that extract without a
    // comparison keep it, and OnDataBuildVersionRead may replace it.
    KernelState::streamingBuildVersion = KernelState::runtimeBuildVersion = package->Normalised();
    auto fm = Rare::GFileManager::GetInstance();
    const std::string dataFolder = DOVoruruvod::Util::DataPath();
    if (!files::DirectoryExists(dataFolder)) {
        OnExtractResource();
        return;
    }
    if (!files::FileExists(fm->GetBuildVersionConfigPersistentDataPath())) {
        engine::log::Info("Can not find old buildversion.txt");
        OnExtractResource();
        return;
    }
    // The package version is captured by value, because the local is gone by the time the read
    // completes.
    ReadText(fm->GetBuildVersionConfigPersistentDataPath(), "the data folder's build version",
             engine::BindWeak(Weak(), [package = *package](ApplicationKernel& k, const std::string& stored) {
                 k.OnDataBuildVersionRead(package, stored);
             }));
}

void ApplicationKernel::OnDataBuildVersionRead(const Rare::BuildVersion& package, const std::string& stored) {
    auto data = Rare::BuildVersion::Parse(stored);
    if (!data) {
        // A damaged version file is as good as none: bring the folder up to date.
        engine::log::Warning("The data folder's build version \"" + stored + "\" is not a version; extracting again");
        OnExtractResource();
        return;
    }
    KernelState::persistentBuildVersion = data->Normalised();
    // A difference in major, minor or build extracts in either direction, but the revision counts
    // only if the package's is higher. With the other parts equal, data revision 7 against package
    // revision 5 keeps the data folder; data 1.3 against package 1.2 extracts although the data is
    // newer.
    const bool differs = data->major != package.major || data->minor != package.minor || data->build != package.build;
    if (differs || data->revision < package.revision) {
        KernelState::runtimeBuildVersion = package.Normalised();
        engine::log::Info("Has new buildversion : " + KernelState::runtimeBuildVersion);
        OnExtractResource();
        return;
    }
    // The data folder's revision is equal or higher here, so its version is the one that runs.
    KernelState::runtimeBuildVersion = data->Normalised();
    engine::log::Info("None new buildversion : " + KernelState::runtimeBuildVersion);
    // A current version over a missing catalogue would fail every later launch.
    if (!files::FileExists(Rare::GFileManager::GetInstance()->GetBundlesInfoConfigPersistentDataPath())) {
        engine::log::Warning("The data folder has no bundleFiles.txt; extracting again");
        OnExtractResource();
        return;
    }
    InitApplication();
}

// Sees to it that the data folder exists and holds a catalogue before the merge, which needs one
// from each side.
void ApplicationKernel::OnExtractResource() {
    const std::string dataFolder = DOVoruruvod::Util::DataPath();
    files::CreateDirectory(dataFolder);
    auto fm = Rare::GFileManager::GetInstance();
    // An existing catalogue is kept, since the merge has to compare against what the folder held
    // before. Without one, the package's catalogue is copied in first and the merge then reads the
    // same text on both sides.
    if (files::FileExists(fm->GetBundlesInfoConfigPersistentDataPath())) {
        CopyTsFiles();
        return;
    }
    fm->CopyFile(fm->GetBundlesInfoConfigStreamingAssetsPath(), dataFolder, engine::BindWeak(Weak(), &ApplicationKernel::CopyTsFiles));
}

// The merge in steps: the package's catalogue, then the data folder's, then the copies.
void ApplicationKernel::CopyTsFiles() {
    auto fm = Rare::GFileManager::GetInstance();
    // Starts from empty lists, so nothing gathered by an earlier run is copied or deleted again.
    extraction_ = Extraction{};
    extraction_.packageFolder = files::DirectoryName(fm->GetBundlesInfoConfigStreamingAssetsPath());
    extraction_.dataFolder = DOVoruruvod::Util::DataPath();
    // Comes before the reads, because OnDataCatalogueRead applies its updates to the file
    // manager's records and FinishExtraction writes them out.
    fm->LoadBundlesInfo();
    ReadText(fm->GetBundlesInfoConfigStreamingAssetsPath(), "the package catalogue",
             engine::BindWeak(Weak(), &ApplicationKernel::OnPackageCatalogueRead));
}

void ApplicationKernel::OnPackageCatalogueRead(const std::string& packageText) {
    // An empty text holds no records, so a merge with it would see a package without files.
    if (packageText.empty()) {
        engine::log::Error("Start-up stopped at the catalogue merge: the package catalogue is empty");
        return;
    }
    // The merge needs both texts, and the second arrives in a later callback, so the first is kept
    // in the shared extraction state.
    extraction_.packageCatalogue = packageText;
    ReadText(Rare::GFileManager::GetInstance()->GetBundlesInfoConfigPersistentDataPath(), "the data folder's catalogue",
             engine::BindWeak(Weak(), &ApplicationKernel::OnDataCatalogueRead));
}

void ApplicationKernel::OnDataCatalogueRead(const std::string& dataText) {
    if (dataText.empty()) {
        engine::log::Error("Start-up stopped at the catalogue merge: the data folder's catalogue is empty");
        return;
    }
    // Turns the merge result into work: records go to the file manager at once, while names become
    // full paths in the copy and delete lists.
    auto merged = MergeCatalogues(extraction_.packageCatalogue, dataText);
    auto fm = Rare::GFileManager::GetInstance();
    for (auto& record : merged.storageUpdates) fm->UpdateStorageBundleInfo(record);
    auto& ex = extraction_;
    for (auto& name : merged.copyNames) {
        // The name comes from a text file and is joined to a folder, so one with path parts could
        // point outside it. Such an entry is logged and skipped, and the rest go on.
        if (!files::IsPlainName(name)) {
            engine::log::Error("Refusing to copy the catalogue entry \"" + name + "\": not a plain file name");
            continue;
        }
        ex.copyList.push_back(files::Combine(ex.packageFolder, name));
    }
    for (auto& name : merged.deleteNames) {
        // The same check matters more here, as the joined path will be deleted.
        if (!files::IsPlainName(name)) {
            engine::log::Error("Refusing to delete the catalogue entry \"" + name + "\": not a plain file name");
            continue;
        }
        ex.deleteList.push_back(files::Combine(ex.dataFolder, name));
    }
    // The build version goes last, after the catalogue: a launch that dies half-way
    // then finds an old version and extracts again.
    std::vector<std::string> first;
    // With a copy list of a, the build version file and b, first holds a and b; FinishExtraction
    // finds the version file in copyList and copies it by itself.
    for (auto& path : ex.copyList)
        if (files::FileName(path) != Rare::GFileManager::FILENAME_BUILDVERSION_TXT) first.push_back(path);
    fm->CopyFiles(first, ex.dataFolder, engine::BindWeak(Weak(), &ApplicationKernel::FinishExtraction));
}

// Runs as the callback of CopyFiles and keeps the order catalogue, deletions, build version.
void ApplicationKernel::FinishExtraction() {
    auto fm = Rare::GFileManager::GetInstance();
    fm->WriteStorageBundlesInfoToFilesTxt();
    // A listed file may already be gone, for instance after an earlier run that was cut short, so
    // each is checked first.
    for (auto& path : extraction_.deleteList)
        if (files::FileExists(path)) files::Delete(path);
    auto it = std::find_if(extraction_.copyList.begin(), extraction_.copyList.end(), [](const std::string& p) {
        return files::FileName(p) == Rare::GFileManager::FILENAME_BUILDVERSION_TXT;
    });
    // No version file to copy means nothing is left to wait for, so the chain goes on at once.
    if (it == extraction_.copyList.end()) {
        InitApplication();
        return;
    }
    // InitApplication is the callback of this last copy, so start-up does not go on before it.
    fm->CopyFile(*it, extraction_.dataFolder, engine::BindWeak(Weak(), &ApplicationKernel::InitApplication));
}
