/*
 * Describes AtlasSpriteManager to the script engine. Instance is read-only and creates the object
 * when needed, while _instance exposes the raw slot for reading and writing: a script that sets it
 * to null makes the next Instance create a new manager.
 */
#include "resources/ResourcesBindings.h"

#include "engine/script/BindingBuilder.h"
#include "resources/AtlasSpriteManager.h"

namespace StaticBindings {

engine::TypeBindingInfo AtlasSpriteManager_Wrap::GetRegisterInfo() {
    using Ptr = std::shared_ptr<AtlasSpriteManager>;
    return engine::BindingBuilder<AtlasSpriteManager>()
        .Constructor(engine::Overloads<AtlasSpriteManager()>())
        .Method("GetSprite", &AtlasSpriteManager::GetSprite)
        .Method("RemoveCache", &AtlasSpriteManager::RemoveCache)
        .Method("ClearCache", &AtlasSpriteManager::ClearCache)
        .StaticProperty("Instance", [] { return AtlasSpriteManager::Instance(); })
        .StaticProperty("_instance", [] { return AtlasSpriteManager::_instance(); }, [](Ptr p) { AtlasSpriteManager::_instance() = std::move(p); })
        .Build();
}

}  // namespace StaticBindings
