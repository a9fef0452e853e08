#pragma once
// Scenes by name. A registered scene is a named set of object templates: loading it clones
// each template as a root of a new scene, under the template's own name. Single mode replaces
// every open scene (everything not kept across loads is destroyed, with its hooks); Additive
// opens the scene beside them. The registry outlives Player::Reset. Main thread only.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/AsyncOperation.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/scene/Scene.h"

namespace engine {

enum class LoadSceneMode { Single = 0, Additive = 1 };

class SceneManager {
public:
    static void RegisterScene(std::string name, std::vector<std::shared_ptr<ObjectTemplate>> roots);
    static bool IsSceneRegistered(std::string_view name);
    static void ClearRegisteredScenes();

    // At once. An unregistered name logs an error and loads nothing.
    static void LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    // Loads during the next frame's continuation phase; progress 0 until then, 1 when done.
    // An unregistered name logs an error and returns null.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);

    static std::shared_ptr<Scene> GetActiveScene();
    static bool SetActiveScene(const std::shared_ptr<Scene>& scene);  // false when not loaded
    static int sceneCount();  // open scenes, not counting the one of objects kept across loads
    static std::shared_ptr<Scene> GetSceneAt(int index);
    static std::shared_ptr<Scene> GetSceneByName(std::string_view name);  // null when not open
};

}  // namespace engine
