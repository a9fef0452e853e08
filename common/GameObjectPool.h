#pragma once
// A named pool of scene objects parked under a root. It only stores and hands back objects:
// it never activates, renames or creates them on demand. Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace DOVoruruvod {

class GameObjectPool : public engine::Object {
public:
    // Clones `prefab` (an object template or a scene object) initCount times; with initCount of
    // 1 or more and no prefab it raises ArgumentException.
    GameObjectPool(std::string poolName, std::shared_ptr<engine::Transform> pool,
                   std::shared_ptr<engine::Object> prefab = nullptr, int32_t initCount = 0, int32_t maxSize = 0);

    // The most recently stored object, or none after a warning.
    std::shared_ptr<engine::SceneObject> NextAvailableObject();
    // Stores po when pool names this pool; logs an error otherwise.
    void ReturnObjectToPool(const std::string& pool, const std::shared_ptr<engine::SceneObject>& po);
    // Destroys every stored object (deferred); objects handed out are not touched.
    void ClearAll();

    int32_t maxSize;
    int32_t poolSize;
    std::string poolName;
    std::shared_ptr<engine::Transform> poolRoot;
    std::shared_ptr<engine::Object> poolObjectPrefab;
    std::vector<std::shared_ptr<engine::SceneObject>> availableObjStack;

private:
    std::shared_ptr<engine::SceneObject> NewObjectInstance();
    void AddObjectToPool(const std::shared_ptr<engine::SceneObject>& go);
};

}  // namespace DOVoruruvod
