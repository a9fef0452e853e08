#pragma once
// An asset bundle: a zip archive holding "index.json" (the bundle's assets with name, kind and
// settings) and each asset's payload under "assets/" + its asset path. Assets are decoded on
// their first load and the same object is returned afterwards. Scenes a bundle carries
// ({"roots": [object template descriptions]}) are registered with the scene manager by name
// when the bundle opens, so the scene loader finds them. Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetKind.h"
#include "engine/assets/AssetOperation.h"
#include "engine/core/EngineObject.h"

namespace engine {

class ZipReader;
class AssetBundleCreateRequest;
class AssetBundleRequest;

class AssetBundle : public EngineObject {
public:
    struct AssetInfo {
        std::string path;  // the asset path inside the bundle's source folder
        std::string name;  // file name without extension: the name assets are asked for by
        AssetKind kind = AssetKind::Bytes;
        std::string settings;  // JSON text of the asset's settings ("{}" when none)
    };

    // Deepest nesting of arrays and objects that the JSON a bundle holds may have (index,
    // scenes, object templates, settings and JSON payloads): deeper documents fail to decode.
    static constexpr int kMaxJsonDepth = 512;

    // A plain path, "file://" URL or "jar:file://ARCHIVE!/ENTRY"; none when it does not open.
    static std::shared_ptr<AssetBundle> LoadFromFile(const std::string& location);
    static std::shared_ptr<AssetBundleCreateRequest> LoadFromFileAsync(const std::string& location);
    // None when the bytes do not open as a bundle; the error log names `origin` (where the
    // bytes came from) and the reason.
    static std::shared_ptr<AssetBundle> LoadFromMemory(std::vector<uint8_t> bytes, const std::string& origin = "in memory");
    // Bundles opened and not yet unloaded.
    static std::vector<std::shared_ptr<AssetBundle>> GetAllLoadedAssetBundles();

    ~AssetBundle() override;

    const std::vector<AssetInfo>& assets() const { return assets_; }
    std::vector<std::string> GetAllAssetNames() const;
    std::vector<std::string> GetAllScenePaths() const;
    bool isStreamedSceneAssetBundle() const;
    bool Contains(const std::string& name) const { return Find(name) >= 0; }

    // The asset of that name (or asset path), of any kind; none when absent or not loadable
    // as an asset (scenes).
    std::shared_ptr<Object> LoadAsset(const std::string& name);
    // The asset of that name (or asset path) and of kind T, or a kind derived from it.
    template <class T>
    std::shared_ptr<T> LoadAsset(const std::string& name) {
        if (IsDestroyed()) return nullptr;
        for (size_t i = 0; i < assets_.size(); ++i)
            if (assets_[i].name == name || assets_[i].path == name)
                if (auto t = std::dynamic_pointer_cast<T>(Load(i))) return t;
        return nullptr;
    }
    // Every loadable asset in index order.
    std::vector<std::shared_ptr<Object>> LoadAllAssets();
    template <class T>
    std::vector<std::shared_ptr<T>> LoadAllAssets() {
        std::vector<std::shared_ptr<T>> out;
        for (auto& a : LoadAllAssets())
            if (auto t = std::dynamic_pointer_cast<T>(a)) out.push_back(std::move(t));
        return out;
    }
    std::shared_ptr<AssetBundleRequest> LoadAssetAsync(const std::string& name);
    std::shared_ptr<AssetBundleRequest> LoadAllAssetsAsync();

    // Releases the archive. Assets loaded so far stay alive unless unloadAllLoadedObjects.
    void Unload(bool unloadAllLoadedObjects);

    // The payload of an asset path of this bundle; empty when absent. Raises IOException naming
    // the path when the payload is there but does not read (damaged data). For decoders that
    // read a second file (an atlas's texture) too.
    std::vector<uint8_t> Payload(const std::string& path) const;

private:
    AssetBundle() = default;
    // Index of the asset of that name, or asset path; -1 when absent.
    int Find(const std::string& name) const;
    std::shared_ptr<Object> Load(size_t index);
    void RegisterScenes() const;

    std::unique_ptr<ZipReader> zip_;
    std::vector<AssetInfo> assets_;
    std::vector<std::shared_ptr<Object>> loaded_;  // parallel to assets_
};

class AssetBundleCreateRequest : public AssetOperation {
public:
    explicit AssetBundleCreateRequest(std::string location) : location_(std::move(location)) {}
    std::shared_ptr<AssetBundle> assetBundle() {
        Poll();
        return bundle_;
    }

protected:
    void Run() override { bundle_ = AssetBundle::LoadFromFile(location_); }

private:
    std::string location_;
    std::shared_ptr<AssetBundle> bundle_;
};

class AssetBundleRequest : public AssetOperation {
public:
    AssetBundleRequest(std::shared_ptr<AssetBundle> bundle, std::string name, bool all)
        : bundle_(std::move(bundle)), name_(std::move(name)), all_(all) {}
    std::shared_ptr<Object> asset() {
        Poll();
        return asset_;
    }
    const std::vector<std::shared_ptr<Object>>& allAssets() {
        Poll();
        return allAssets_;
    }

protected:
    void Run() override;

private:
    std::shared_ptr<AssetBundle> bundle_;
    std::string name_;
    bool all_;
    std::shared_ptr<Object> asset_;
    std::vector<std::shared_ptr<Object>> allAssets_;
};

}  // namespace engine
