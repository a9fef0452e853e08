#pragma once
// The runtime atlas-packing manager: image files grouped by a script-chosen tag, one atlas
// packer per tag on its own scene object under "GameManager", the packed sprites looked up by
// tag and image name. A tag being packed refuses another packing; every request's completion
// listener stays on its tag's packer, so each later completion of the tag calls it again.
//
// Image paths are kept as the application data folder + "/" + the script's path; one that
// leaves the data folder once normalised is left out of the atlas with a warning. Calls before
// Init raise NullReferenceException. Main thread only.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/script/Delegate.h"

namespace engine {
class AtlasPacker;
class Sprite;
class Transform;
}  // namespace engine

class TexturePackerManager : public engine::Object {
public:
    using OnAssetPackCompleteDelegate = engine::Delegate<void(std::string)>;
    using PathList = std::vector<std::string>;

    // A separate manager, uninitialised; the shell uses GetInstance's.
    TexturePackerManager() = default;
    static std::shared_ptr<TexturePackerManager> GetInstance();

    // New, empty maps; "GameManager" becomes the parent of the packers' objects. Without that
    // scene object it raises NullReferenceException.
    void Init();
    void AddPathAndComplete(const std::string& tag, const std::vector<std::string>& paths, OnAssetPackCompleteDelegate callBack = {},
                            bool isUseCache = false);
    void AddPath(const std::string& tag, const std::string& path);
    void RemovePath(const std::string& tag, const std::string& path);
    void ClearPath(const std::string& tag);
    void CreateAssetPacker(const std::string& tag, OnAssetPackCompleteDelegate callBack = {}, bool isUseCache = false);
    std::shared_ptr<engine::Sprite> GetSprite(const std::string& tag, const std::string& name);

    bool initialised() const { return state_.has_value(); }
    std::shared_ptr<engine::Transform> packerParent() const { return state_ ? state_->gameManager.lock() : nullptr; }
    // The tag's stored paths (none when it has no list yet), and its packer.
    std::optional<PathList> PathsOf(const std::string& tag) const;
    std::shared_ptr<engine::AtlasPacker> PackerOf(const std::string& tag) const;

private:
    struct State {
        std::map<std::string, std::shared_ptr<engine::AtlasPacker>> packers;
        std::map<std::string, std::shared_ptr<PathList>> paths;
        std::vector<std::string> tagsNotEnd;
        std::weak_ptr<engine::Transform> gameManager;
    };

    const State& Initialised() const;
    State& Initialised();
    void ClearAssetPackInfo(engine::AtlasPacker& packer);
    std::shared_ptr<PathList> GetPathList(const std::string& tag);
    static bool SavePathToListWithoutRepeat(PathList& list, const std::string& newPath);
    void OneTagPackEnd(const std::string& tag);
    static std::vector<std::string> WithinDataFolder(const PathList& list);

    std::optional<State> state_;
};
