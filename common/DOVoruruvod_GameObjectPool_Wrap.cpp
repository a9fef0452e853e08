/*
 * Describes GameObjectPool to scripts: one constructor and the calls that take, return and clear
 * objects.
 */
#include "common/CommonBindings.h"

#include "common/GameObjectPool.h"
#include "engine/script/BindingBuilder.h"

namespace StaticBindings {

engine::TypeBindingInfo DOVoruruvod_GameObjectPool_Wrap::GetRegisterInfo() {
    using DOVoruruvod::GameObjectPool;
    using Ctor = GameObjectPool(std::string, std::shared_ptr<engine::Transform>, std::shared_ptr<engine::EngineObject>, int32_t,
                                int32_t);
    // The three defaults fill the last three of five parameters: no prefab, zero initial objects
    // and zero maximum size. The name and the root transform must be given.
    return engine::BindingBuilder<GameObjectPool>()
        .Constructor(engine::Overloads<Ctor>(engine::Defaults{std::shared_ptr<engine::EngineObject>(), int32_t(0), int32_t(0)}))
        .Method("NextAvailableObject", &GameObjectPool::NextAvailableObject)
        .Method("ReturnObjectToPool", &GameObjectPool::ReturnObjectToPool)
        .Method("ClearAll", &GameObjectPool::ClearAll)
        .Build();
}

}  // namespace StaticBindings
