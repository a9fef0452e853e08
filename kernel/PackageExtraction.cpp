// The extraction check and the package-to-data-folder merge of the start-up chain.
#include <algorithm>

#include "common/PlatformUtil.h"
#include "common/Util.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "kernel/ApplicationKernel.h"
#include "kernel/CatalogueMerge.h"
#include "resources/GTextLoader.h"
#include "update/BuildVersion.h"
#include "update/GFileManager.h"

namespace files = engine::files;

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

void ApplicationKernel::CheckExtractResource() {
    if (PlatformUtil::IsRunInEditor()) {
        InitApplication();
        return;
    }
    auto fm = Rare::GFileManager::GetInstance();
    fm->TidyDataFolder();
    auto self = Weak();
    ReadText(fm->GetBuildVersionConfigStreamingAssetsPath(), "the package build version", [self](const std::string& text) {
        auto k = self.lock();
        if (!k) return;
        engine::log::Info(text);
        auto package = Rare::BuildVersion::Parse(text);
        if (!package) {
            engine::log::Error("Start-up stopped at the package build version: \"" + text + "\" is not a version");
            return;
        }
        streamingBuildVersion = runtimeBuildVersion = package->Normalised();
        auto fm = Rare::GFileManager::GetInstance();
        const std::string dataFolder = DOVoruruvod::Util::DataPath();
        if (!files::DirectoryExists(dataFolder)) {
            k->OnExtractResource();
            return;
        }
        if (!files::FileExists(fm->GetBuildVersionConfigPersistentDataPath())) {
            engine::log::Info("Can not find old buildversion.txt");
            k->OnExtractResource();
            return;
        }
        k->ReadText(fm->GetBuildVersionConfigPersistentDataPath(), "the data folder's build version", [self, package = *package](const std::string& stored) {
            auto k = self.lock();
            if (!k) return;
            auto data = Rare::BuildVersion::Parse(stored);
            if (!data) {
                // A damaged version file is as good as none: bring the folder up to date.
                engine::log::Warning("The data folder's build version \"" + stored + "\" is not a version; extracting again");
                k->OnExtractResource();
                return;
            }
            persistentBuildVersion = data->Normalised();
            const bool differs = data->major != package.major || data->minor != package.minor || data->build != package.build;
            if (differs || data->revision < package.revision) {
                runtimeBuildVersion = package.Normalised();
                engine::log::Info("Has new buildversion : " + runtimeBuildVersion);
                k->OnExtractResource();
                return;
            }
            runtimeBuildVersion = data->Normalised();
            engine::log::Info("None new buildversion : " + runtimeBuildVersion);
            // A current version over a missing catalogue would fail every later launch.
            if (!files::FileExists(Rare::GFileManager::GetInstance()->GetBundlesInfoConfigPersistentDataPath())) {
                engine::log::Warning("The data folder has no bundleFiles.txt; extracting again");
                k->OnExtractResource();
                return;
            }
            k->InitApplication();
        });
    });
}

void ApplicationKernel::OnExtractResource() {
    const std::string dataFolder = DOVoruruvod::Util::DataPath();
    files::CreateDirectory(dataFolder);
    auto fm = Rare::GFileManager::GetInstance();
    if (files::FileExists(fm->GetBundlesInfoConfigPersistentDataPath())) {
        CopyTsFiles();
        return;
    }
    auto self = Weak();
    fm->CopyFile(fm->GetBundlesInfoConfigStreamingAssetsPath(), dataFolder, [self] {
        if (auto k = self.lock()) k->CopyTsFiles();
    });
}

void ApplicationKernel::CopyTsFiles() {
    auto fm = Rare::GFileManager::GetInstance();
    extraction_ = Extraction{};
    extraction_.packageFolder = files::DirectoryName(fm->GetBundlesInfoConfigStreamingAssetsPath());
    extraction_.dataFolder = DOVoruruvod::Util::DataPath();
    fm->LoadBundlesInfo();
    auto self = Weak();
    ReadText(fm->GetBundlesInfoConfigStreamingAssetsPath(), "the package catalogue", [self](const std::string& packageText) {
        auto k = self.lock();
        if (!k) return;
        if (packageText.empty()) {
            engine::log::Error("Start-up stopped at the catalogue merge: the package catalogue is empty");
            return;
        }
        k->extraction_.packageCatalogue = packageText;
        auto fm = Rare::GFileManager::GetInstance();
        k->ReadText(fm->GetBundlesInfoConfigPersistentDataPath(), "the data folder's catalogue", [self](const std::string& dataText) {
            auto k = self.lock();
            if (!k) return;
            if (dataText.empty()) {
                engine::log::Error("Start-up stopped at the catalogue merge: the data folder's catalogue is empty");
                return;
            }
            auto merged = MergeCatalogues(k->extraction_.packageCatalogue, dataText);
            auto fm = Rare::GFileManager::GetInstance();
            for (auto& record : merged.storageUpdates) fm->UpdateStorageBundleInfo(record);
            auto& ex = k->extraction_;
            for (auto& name : merged.copyNames) {
                if (!files::IsPlainName(name)) {
                    engine::log::Error("Refusing to copy the catalogue entry \"" + name + "\": not a plain file name");
                    continue;
                }
                ex.copyList.push_back(files::Combine(ex.packageFolder, name));
            }
            for (auto& name : merged.deleteNames) {
                if (!files::IsPlainName(name)) {
                    engine::log::Error("Refusing to delete the catalogue entry \"" + name + "\": not a plain file name");
                    continue;
                }
                ex.deleteList.push_back(files::Combine(ex.dataFolder, name));
            }
            // The build version goes last, after the catalogue: a launch that dies half-way
            // then finds an old version and extracts again.
            std::vector<std::string> first;
            for (auto& path : ex.copyList)
                if (files::FileName(path) != Rare::GFileManager::FILENAME_BUILDVERSION_TXT) first.push_back(path);
            fm->CopyFiles(first, ex.dataFolder, [self] {
                if (auto k = self.lock()) k->FinishExtraction();
            });
        });
    });
}

void ApplicationKernel::FinishExtraction() {
    auto fm = Rare::GFileManager::GetInstance();
    fm->WriteStorageBundlesInfoToFilesTxt();
    for (auto& path : extraction_.deleteList)
        if (files::FileExists(path)) files::Delete(path);
    auto it = std::find_if(extraction_.copyList.begin(), extraction_.copyList.end(), [](const std::string& p) {
        return files::FileName(p) == Rare::GFileManager::FILENAME_BUILDVERSION_TXT;
    });
    if (it == extraction_.copyList.end()) {
        InitApplication();
        return;
    }
    auto self = Weak();
    fm->CopyFile(*it, extraction_.dataFolder, [self] {
        if (auto k = self.lock()) k->InitApplication();
    });
}
