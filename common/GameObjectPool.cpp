/*
 * Keeps idle scene objects on a stack and lends them out by name. The constructor fills the stack
 * with clones of the prefab. Taking an object pops it, and returning one puts it back under the
 * root and pushes it, so both filling and returning share the checks in AddObjectToPool.
 */
#include "common/GameObjectPool.h"

#include "engine/core/Exception.h"
#include "engine/core/Log.h"
#include "engine/scene/Destroy.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/text/Format.h"

namespace DOVoruruvod {

GameObjectPool::GameObjectPool(std::string poolName_, std::shared_ptr<engine::Transform> pool,
                               std::shared_ptr<engine::Object> prefab, int32_t initCount, int32_t maxSize_)
    : maxSize(maxSize_),
      poolSize(initCount),
      poolName(std::move(poolName_)),
      poolRoot(std::move(pool)),
      poolObjectPrefab(std::move(prefab)) {
    // With initCount 3 the clones are pushed in order and the third is handed out first. Zero or a
    // negative count creates nothing, so a missing prefab is then accepted.
    for (int32_t i = 0; i < initCount; ++i) AddObjectToPool(NewObjectInstance());
}

std::shared_ptr<engine::SceneObject> GameObjectPool::NewObjectInstance() {
    if (!poolObjectPrefab) throw engine::ArgumentException("The Object you want to instantiate is null.");
    if (auto t = std::dynamic_pointer_cast<engine::ObjectTemplate>(poolObjectPrefab)) return engine::Instantiate(*t);
    if (auto o = std::dynamic_pointer_cast<engine::SceneObject>(poolObjectPrefab)) return engine::Instantiate(*o);
    throw engine::InvalidCastException("A pool clones object templates or scene objects only.");
}

void GameObjectPool::AddObjectToPool(const std::shared_ptr<engine::SceneObject>& go) {
    // Checked before the push: a dead entry would be handed out by a later Get.
    if (!go) throw engine::NullReferenceException();
    if (go->IsDestroyed())
        throw engine::NullReferenceException("The object of type 'SceneObject' has been destroyed but you are still trying to access it.");
    go->transform()->SetParent(poolRoot.get(), false);
    availableObjStack.push_back(go);
}

std::shared_ptr<engine::SceneObject> GameObjectPool::NextAvailableObject() {
    if (availableObjStack.empty()) {
        engine::log::Warning("No object available & cannot grow pool: " + poolName);
        return nullptr;
    }
    // The pointer is moved out before the pop, so the pool keeps no reference to an object it has
    // lent.
    auto go = std::move(availableObjStack.back());
    availableObjStack.pop_back();
    return go;
}

void GameObjectPool::ReturnObjectToPool(const std::string& pool, const std::shared_ptr<engine::SceneObject>& po) {
    // The name must match exactly; on a mismatch the object is neither stored nor moved under this
    // root.
    if (poolName == pool) {
        AddObjectToPool(po);
        return;
    }
    engine::log::Error(engine::text::Format("Trying to add object to incorrect pool {0} ", {poolName}));
}

void GameObjectPool::ClearAll() {
    while (!availableObjStack.empty()) {
        auto go = std::move(availableObjStack.back());
        // Each entry leaves the stack before it is destroyed, so the pool can be used again
        // afterwards.
        availableObjStack.pop_back();
        engine::Destroy(go);
    }
}

}  // namespace DOVoruruvod
