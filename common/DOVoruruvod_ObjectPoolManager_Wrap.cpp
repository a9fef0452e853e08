/*
 * Describes ObjectPoolManager to scripts, so that they can create named pools and then take or
 * release objects by pool name. The aliases spell out the exact member signatures to bind, and the
 * casts select those overloads by type.
 */
#include "common/CommonBindings.h"

#include "common/ObjectPoolManager.h"
#include "engine/script/BindingBuilder.h"

namespace StaticBindings {

engine::TypeBindingInfo DOVoruruvod_ObjectPoolManager_Wrap::GetRegisterInfo() {
    using DOVoruruvod::GameObjectPool;
    using DOVoruruvod::ObjectPoolManager;
    using GetPool = std::shared_ptr<GameObjectPool> (ObjectPoolManager::*)(const std::string&) const;
    using Get = std::shared_ptr<engine::SceneObject> (ObjectPoolManager::*)(const std::string&);
    using Release = void (ObjectPoolManager::*)(const std::string&, const std::shared_ptr<engine::SceneObject>&);
    // CreatePool goes through a lambda that takes the prefab as an EngineObject and moves it on to
    // the manager. Its defaults cover the last three parameters, so a call with a name alone asks
    // for an empty pool.
    return engine::BindingBuilder<ObjectPoolManager>()
        .Constructor(engine::Overloads<ObjectPoolManager()>())
        .Method("CreatePool",
                [](ObjectPoolManager& m, const std::string& name, int32_t initSize, int32_t maxSize,
                   std::shared_ptr<engine::EngineObject> prefab) { return m.CreatePool(name, initSize, maxSize, std::move(prefab)); },
                engine::Defaults{int32_t(0), int32_t(0), std::shared_ptr<engine::EngineObject>()})
        .Method("GetPool", static_cast<GetPool>(&ObjectPoolManager::GetPool))
        .Method("Get", static_cast<Get>(&ObjectPoolManager::Get))
        .Method("Release", static_cast<Release>(&ObjectPoolManager::Release))
        .Method("ClearAll", &ObjectPoolManager::ClearAll)
        .Build();
}

}  // namespace StaticBindings
