#pragma once
// Named pools of scene objects, all parked under one root "ObjectPool" below the scene object
// "GameManager", and typed pools of plain objects keyed by the element type's simple name.
// Main thread only.
#include <memory>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "common/GameObjectPool.h"
#include "common/ObjectPool.h"
#include "engine/core/Exception.h"
#include "engine/scene/SceneComponent.h"

namespace DOVoruruvod {

class ObjectPoolManager : public engine::SceneComponent {
public:
    // Replaces a pool of the same name; the replaced pool's objects stay parked under the root.
    std::shared_ptr<GameObjectPool> CreatePool(const std::string& poolName, int32_t initSize = 0, int32_t maxSize = 0,
                                               std::shared_ptr<engine::Object> prefab = nullptr);
    std::shared_ptr<GameObjectPool> GetPool(const std::string& poolName) const;
    // A name without a pool gets an empty one and answers none.
    std::shared_ptr<engine::SceneObject> Get(const std::string& poolName);
    void Release(const std::string& poolName, const std::shared_ptr<engine::SceneObject>& go);
    void ClearAll();

    template <class T>
    std::shared_ptr<ObjectPool<T>> CreatePool(typename ObjectPool<T>::Action actionOnGet,
                                              typename ObjectPool<T>::Action actionOnRelease);
    // InvalidCastException when the entry under T's simple name holds another element type.
    template <class T>
    std::shared_ptr<ObjectPool<T>> GetPool() const;
    template <class T>
    std::shared_ptr<T> Get();
    template <class T>
    void Release(const std::shared_ptr<T>& obj);

private:
    struct TypedPool {
        std::type_index type;
        std::shared_ptr<void> pool;
    };
    std::shared_ptr<engine::Transform> PoolRootObject();
    static std::string SimpleTypeName(const std::type_info& t);

    std::shared_ptr<engine::Transform> m_PoolRootObject;
    // Both keep insertion order; a replaced entry keeps its place.
    std::vector<std::pair<std::string, TypedPool>> m_ObjectPools;
    std::vector<std::pair<std::string, std::shared_ptr<GameObjectPool>>> m_GameObjectPools;
};

template <class T>
std::shared_ptr<ObjectPool<T>> ObjectPoolManager::CreatePool(typename ObjectPool<T>::Action actionOnGet,
                                                             typename ObjectPool<T>::Action actionOnRelease) {
    auto pool = std::make_shared<ObjectPool<T>>(std::move(actionOnGet), std::move(actionOnRelease));
    const std::string name = SimpleTypeName(typeid(T));
    for (auto& [key, entry] : m_ObjectPools)
        if (key == name) {
            entry = TypedPool{typeid(T), pool};
            return pool;
        }
    m_ObjectPools.emplace_back(name, TypedPool{typeid(T), pool});
    return pool;
}

template <class T>
std::shared_ptr<ObjectPool<T>> ObjectPoolManager::GetPool() const {
    const std::string name = SimpleTypeName(typeid(T));
    for (auto& [key, entry] : m_ObjectPools)
        if (key == name) {
            if (entry.type != typeid(T)) throw engine::InvalidCastException();
            return std::static_pointer_cast<ObjectPool<T>>(entry.pool);
        }
    return nullptr;
}

template <class T>
std::shared_ptr<T> ObjectPoolManager::Get() {
    auto pool = GetPool<T>();
    return pool ? pool->Get() : nullptr;
}

template <class T>
void ObjectPoolManager::Release(const std::shared_ptr<T>& obj) {
    if (auto pool = GetPool<T>()) pool->Release(obj);
}

}  // namespace DOVoruruvod
