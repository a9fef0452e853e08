// Bundle loaders: local files through the bundle-file loader, content-delivery downloads
// through the web bundle loader, checked before they are used or stored.
#include "engine/core/BindWeak.h"
#include "engine/core/Log.h"
#include "engine/core/SharedFrom.h"
#include "engine/text/Md5.h"
#include "resources/GAssetBundleFromFileLoader.h"
#include "resources/GAssetBundleLoader.h"
#include "resources/GResManager.h"
#include "resources/BundleCatalogue.h"

// The catalogue alone decides which loader is made. A bundle without a record counts as local,
// because IsContentDeliveryBundle then returns false.
std::shared_ptr<GBaseLoader> GResManager::GetAssetBundleLoader(const std::string& assetBundleName) {
    if (IsContentDeliveryBundle(assetBundleName)) return std::make_shared<GAssetBundleLoader>();
    return std::make_shared<GAssetBundleFromFileLoader>();
}

// The cheap size test runs before the hash is computed. A record of 1000 bytes rejects a body of
// 999; a byteSize of 0 or less skips that test. The hash is compared only when the app config
// declares MD5 bundle hashes. A bundle that has lost its record fails.
bool GResManager::VerifyDownloadedBundle(const std::string& assetBundleName, const std::vector<uint8_t>& bytes) const {
    auto info = FindCatalogueRecord(assetBundleName + VARIANT);
    if (!info) return false;
    if (info->byteSize > 0 && static_cast<int64_t>(bytes.size()) != info->byteSize) {
        engine::log::Error("AssetBundle " + assetBundleName + " downloaded " + std::to_string(bytes.size()) + " bytes, the catalogue lists " +
                           std::to_string(info->byteSize));
        return false;
    }
    if (appConfigData && appConfigData->DeclaresMd5BundleHash() && engine::text::Md5Hex(bytes) != info->hash) {
        engine::log::Error("AssetBundle " + assetBundleName + " downloaded with a hash other than the catalogue's");
        return false;
    }
    return true;
}

void GResManager::StartBundleLoader(const std::string& assetBundleName) {
    const std::string url = GetAssetBundlePath(assetBundleName, true);
    const bool download = IsContentDeliveryBundle(assetBundleName);
    // An empty url alone does not reveal a missing server list: GetAssetBundlePath then returns
    // the bare file name, so the base is tested separately for downloads.
    if (url.empty() || (download && GetDefaultAssetBundlesCDNPath().empty())) {
        DropPendingLoad(assetBundleName);
        return;
    }
    auto loader = GetAssetBundleLoader(assetBundleName);
    loader->SetName(assetBundleName);
    loader->SetUrl(url);
    loader->SetIsAsync(true);
    // The handlers hold the manager weakly, so a load in flight does not keep it alive.
    std::weak_ptr<GResManager> self = engine::SharedFrom(this);
    if (auto web = std::dynamic_pointer_cast<GAssetBundleLoader>(loader)) {
        // The content check and the completion handler below both read the body back through
        // GetContentBytes.
        web->SetKeepDownloadedBytes(true);
        // Nothing past the catalogue's size is worth receiving.
        if (auto info = FindCatalogueRecord(assetBundleName + VARIANT); info && info->byteSize > 0)
            web->SetMaxBytes(static_cast<uint64_t>(info->byteSize));
        // The check fails when the manager is gone or no bytes were kept.
        web->SetContentCheck([self, assetBundleName](const GBinaryLoader& l) {
            auto manager = self.lock();
            auto bytes = l.GetContentBytes();
            return manager && bytes && manager->VerifyDownloadedBundle(assetBundleName, *bytes);
        });
        web->OnLoadError += engine::BindWeak(self, [assetBundleName](GResManager& manager, std::shared_ptr<GBaseLoader>) {
            manager.DropPendingLoad(assetBundleName);
        });
    }
    // A null bundle still goes to OnBundleLoaded, which then drops the waiting requests; nothing
    // is stored for it.
    loader->OnLoadComplete += engine::BindWeak(self, [](GResManager& manager, std::shared_ptr<GBaseLoader> l) {
        auto bundle = l->GetAssetBundle();
        manager.OnBundleLoaded(l->GetName(), bundle);
        // The catalogue stores the checked bytes under the file name, so the next launch reads
        // the data folder's copy.
        if (auto web = std::dynamic_pointer_cast<GAssetBundleLoader>(l); web && bundle)
            if (auto bytes = web->GetContentBytes())
                if (auto catalogue = Rare::BundleCatalogue::Current()) catalogue->StoreDownloadedBundle(l->GetName() + VARIANT, *bytes);
    });
    // Load comes last, so a load that completes at once already finds its limits, check and
    // handlers in place.
    loader->Load();
}
