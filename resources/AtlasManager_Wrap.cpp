/*
 * Describes AtlasManager to the script engine, with each method bound under its C++ name.
 */
#include "resources/ResourcesBindings.h"

#include "engine/script/BindingBuilder.h"
#include "resources/AtlasManager.h"

namespace StaticBindings {

engine::TypeBindingInfo AtlasManager_Wrap::GetRegisterInfo() {
    // LoadAtlasAsync carries an empty callback as its default, so scripts may leave that argument
    // out; the C++ default argument is not part of a member pointer and has to be repeated here.
    return engine::BindingBuilder<AtlasManager>()
        .Constructor(engine::Overloads<AtlasManager()>())
        .StaticMethod("GetInstance", &AtlasManager::GetInstance)
        .Method("Init", &AtlasManager::Init)
        .Method("AddAtlas", &AtlasManager::AddAtlas)
        .Method("GetAtlas", &AtlasManager::GetAtlas)
        .Method("LoadAtlas", &AtlasManager::LoadAtlas)
        .Method("LoadAtlasAsync", &AtlasManager::LoadAtlasAsync, engine::Defaults{AtlasManager::OnGetAtlasComplete{}})
        .Method("RemoveAtlas", &AtlasManager::RemoveAtlas)
        .Method("LoadTextureWithAtlasInfo", &AtlasManager::LoadTextureWithAtlasInfo)
        .Build();
}

}  // namespace StaticBindings
