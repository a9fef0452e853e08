#pragma once
// The runtime atlas-packing manager: tags to packers and to the texture paths queued for them.
// Only its set-up is here so far. Main thread only.
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Transform;
class SceneObject;
}

class TexturePackerManager {
public:
    static TexturePackerManager& GetInstance();

    // Creates the maps and keeps "GameManager" as the parent of packer objects; without that
    // scene object it raises NullReferenceException.
    void Init();

    bool initialised() const { return initialised_; }
    std::shared_ptr<engine::Transform> packerParent() const { return parent_.lock(); }

private:
    TexturePackerManager() = default;
    std::map<std::string, std::shared_ptr<engine::SceneObject>> packers_;
    std::map<std::string, std::vector<std::string>> pathLists_;
    std::vector<std::string> packingTags_;
    std::weak_ptr<engine::Transform> parent_;
    bool initialised_ = false;
};
