#pragma once
// The registry of atlas records by path, and the answer to the engine's late atlas requests
// through a script function that maps an atlas tag to its asset path. The registry exists once
// Init has run; each Init starts an empty one. Main thread only.
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "engine/core/Object.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/script/Delegate.h"
#include "resources/AtlasInfo.h"

class AtlasManager : public engine::Object {
public:
    using GetAtlasPath = engine::Delegate<std::string(std::string)>;
    using OnGetAtlasComplete = engine::Delegate<void(AtlasInfoPtr)>;

    AtlasManager() = default;
    ~AtlasManager() override;

    static std::shared_ptr<AtlasManager> GetInstance();

    // A new, empty registry; late requests go to callBack from now on (one subscription,
    // however often Init runs).
    void Init(GetAtlasPath callBack);
    // The first record registered under a path stays.
    void AddAtlas(const std::string& texturePath, AtlasInfoPtr atlasInfo);
    AtlasInfoPtr GetAtlas(const std::string& texturePath) const;
    void RemoveAtlas(const std::string& texturePath);
    AtlasInfoPtr LoadAtlas(const std::string& atlasFullPath);
    void LoadAtlasAsync(const std::string& texturePath, OnGetAtlasComplete callback = {});
    AtlasInfoPtr LoadTextureWithAtlasInfo(const std::string& texturePath);

    bool HasRegistry() const { return atlasDict.has_value(); }

private:
    void AnswerLateRequest(const std::string& tag, const engine::SpriteAtlas::AtlasCallback& answer);

    std::optional<std::unordered_map<std::string, AtlasInfoPtr>> atlasDict;
    GetAtlasPath getAtlasPath;
    int lateRequestHandler = 0;
};
