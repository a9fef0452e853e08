#pragma once
// A loaded scene: a name and its root objects. Scenes are owned by the frame driver; a handle
// stays valid after the scene is unloaded (isLoaded() is then false). Main thread only.
#include <memory>
#include <string>
#include <vector>

namespace engine {

class SceneObject;

class Scene {
public:
    Scene(std::string name, int handle) : name_(std::move(name)), handle_(handle) {}
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    int handle() const { return handle_; }
    bool isLoaded() const { return loaded_; }
    int rootCount() const { return static_cast<int>(roots_.size()); }
    const std::vector<std::shared_ptr<SceneObject>>& GetRootGameObjects() const { return roots_; }

private:
    friend class World;
    friend class SceneObject;
    friend class Transform;

    std::string name_;
    int handle_;
    bool loaded_ = true;
    std::vector<std::shared_ptr<SceneObject>> roots_;
};

}  // namespace engine
