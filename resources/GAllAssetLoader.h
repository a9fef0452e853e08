#pragma once
// Loads every asset of a loaded bundle; the results come from GetAllAssets only.
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Exception.h"
#include "resources/GAssetLoader.h"

class GAllAssetLoader : public GAssetLoader {
public:
    GAllAssetLoader() { isAsync = true; }

    std::shared_ptr<engine::Object> GetContent() const override { return nullptr; }
    void Load() override { GAssetLoader::Load(); }

    // At once when not isAsync (a bundle must be set); otherwise none until finished.
    template <class T>
    std::optional<std::vector<std::shared_ptr<T>>> GetAllAssets() {
        if (!isAsync) {
            if (!assetBundle) throw engine::NullReferenceException();
            return assetBundle->LoadAllAssets<T>();
        }
        if (!GetIsFinished()) return std::nullopt;
        std::vector<std::shared_ptr<T>> out;
        for (auto& a : _bundleRequest->allAssets()) {
            auto t = std::dynamic_pointer_cast<T>(a);
            if (!t) return std::nullopt;
            out.push_back(std::move(t));
        }
        return out;
    }

protected:
    bool CanStart() const override { return assetBundle != nullptr; }
    std::shared_ptr<engine::AssetBundleRequest> StartRequest() override { return assetBundle->LoadAllAssetsAsync(); }
};
