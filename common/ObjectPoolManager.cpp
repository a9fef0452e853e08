/*
 * Keeps a list of named pools and routes requests to them by name. Get and Release look a pool up
 * and register an empty one when the name is unknown. All pools park their objects under one
 * shared root, which is made when first needed.
 */
#include "common/ObjectPoolManager.h"

#include "engine/core/Demangle.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"

namespace DOVoruruvod {

std::shared_ptr<engine::Transform> ObjectPoolManager::PoolRootObject() {
    // The cached root can die while this manager lives on, so the transform and its scene object
    // are both checked and a new root is made if either is gone.
    if (!m_PoolRootObject || !engine::IsAlive(m_PoolRootObject) || !engine::IsAlive(m_PoolRootObject->sceneObject())) {
        auto manager = engine::SceneObject::Find("GameManager");
        if (!manager) throw engine::NullReferenceException();
        auto root = engine::SceneObject::Create("ObjectPool");
        root->transform()->SetParent(manager->transformPtr(), true);
        root->transform()->SetLocalScale({1, 1, 1});
        root->transform()->SetLocalPosition({100, 100, 0});
        m_PoolRootObject = root->transform();
    }
    return m_PoolRootObject;
}

std::shared_ptr<GameObjectPool> ObjectPoolManager::CreatePool(const std::string& poolName, int32_t initSize,
                                                              int32_t maxSize, std::shared_ptr<engine::Object> prefab) {
    // The pool is built before the list is touched, so if the root or a clone fails, the list is
    // unchanged.
    auto pool = std::make_shared<GameObjectPool>(poolName, PoolRootObject(), std::move(prefab), initSize, maxSize);
    for (auto& [name, existing] : m_GameObjectPools)
        if (name == poolName) {
            // A repeated name replaces the entry, which keeps names unique. A caller still holding
            // the earlier pool keeps that one.
            existing = pool;
            return pool;
        }
    m_GameObjectPools.emplace_back(poolName, pool);
    return pool;
}

std::shared_ptr<GameObjectPool> ObjectPoolManager::GetPool(const std::string& poolName) const {
    for (auto& [name, pool] : m_GameObjectPools)
        if (name == poolName) return pool;
    return nullptr;
}

std::shared_ptr<engine::SceneObject> ObjectPoolManager::Get(const std::string& poolName) {
    auto pool = GetPool(poolName);
    if (!pool) {
        // The first Get for an unknown name returns null but registers the pool, so the next Get
        // finds it.
        CreatePool(poolName, 0, 0, nullptr);
        return nullptr;
    }
    auto go = pool->NextAvailableObject();
    if (!engine::IsAlive(go))
        engine::log::Warning("No object available in pool. Consider setting fixedSize to false.: " + poolName);
    return go;
}

void ObjectPoolManager::Release(const std::string& poolName, const std::shared_ptr<engine::SceneObject>& go) {
    auto pool = GetPool(poolName);
    // A size of zero means nothing is cloned, so the null prefab raises no error.
    if (!pool) pool = CreatePool(poolName, 0, 0, nullptr);
    pool->ReturnObjectToPool(poolName, go);
}

void ObjectPoolManager::ClearAll() {
    // The pools are emptied but stay registered.
    for (auto& [name, pool] : m_GameObjectPools) pool->ClearAll();
}

std::string ObjectPoolManager::SimpleTypeName(const std::type_info& t) {
    std::string full = engine::Demangle(t.name());
    // "ns::Outer::Name" -> "Name": the namespace (and any enclosing class) is not part of it.
    auto p = full.rfind("::");
    // In "a::B" the match is at 1, so substr(3) gives "B".
    return p == std::string::npos ? full : full.substr(p + 2);
}

}  // namespace DOVoruruvod
