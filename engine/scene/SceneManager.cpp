/*
 * Keeps named lists of object templates and opens scenes from them, all on state held by the
 * world. LoadScene acts within the call, while LoadSceneAsync queues the load and returns an
 * operation to follow it. Registering a scene opens nothing, and the lookups by index or name see
 * only the open scenes.
 */
#include "engine/scene/SceneManager.h"

#include "engine/core/Log.h"
#include "engine/scene/World.h"

namespace engine {

// Registering a name again replaces its list of templates.
void SceneManager::RegisterScene(std::string name, std::vector<std::shared_ptr<ObjectTemplate>> roots) {
    TheWorld().sceneDefs[std::move(name)] = std::move(roots);
}

bool SceneManager::IsSceneRegistered(std::string_view name) { return TheWorld().sceneDefs.contains(name); }

void SceneManager::ClearRegisteredScenes() { TheWorld().sceneDefs.clear(); }

void SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) { TheWorld().OpenScene(name, mode); }

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
    // Checked before queueing, so an unknown name gives the caller null instead of an operation,
    // and nothing is queued.
    if (!IsSceneRegistered(name)) {
        log::Error("Scene '" + name + "' couldn't be loaded: no scene of that name is registered");
        return nullptr;
    }
    auto op = std::make_shared<AsyncOperation>();
    TheWorld().QueueSceneLoad(op, name, mode);
    return op;
}

std::shared_ptr<Scene> SceneManager::GetActiveScene() { return TheWorld().activeScene; }

bool SceneManager::SetActiveScene(const std::shared_ptr<Scene>& scene) {
    // A caller may still hold a scene after it was unloaded; such a scene must not become the
    // active one.
    if (!scene || !scene->isLoaded()) return false;
    TheWorld().activeScene = scene;
    return true;
}

int SceneManager::sceneCount() { return static_cast<int>(TheWorld().scenes.size()); }

std::shared_ptr<Scene> SceneManager::GetSceneAt(int index) {
    auto& scenes = TheWorld().scenes;
    if (index < 0 || index >= static_cast<int>(scenes.size())) throw ArgumentException("scene index out of range");
    return scenes[static_cast<size_t>(index)];
}

// When several open scenes share the name, the earliest in the list is returned.
std::shared_ptr<Scene> SceneManager::GetSceneByName(std::string_view name) {
    for (auto& s : TheWorld().scenes)
        if (s->name() == name) return s;
    return nullptr;
}

}  // namespace engine
