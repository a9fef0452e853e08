/*
 * Describes TexturePackerManager to the script environment as one binding record that pairs each
 * script name with a member pointer.
 */
#include "hud/HudBindings.h"

#include "engine/render/Sprite.h"
#include "engine/script/BindingBuilder.h"
#include "hud/TexturePackerManager.h"

namespace StaticBindings {

engine::TypeBindingInfo TexturePackerManager_Wrap::GetRegisterInfo() {
    using M = TexturePackerManager;
    using engine::Defaults;
    // The two Defaults fill the trailing parameters: a script that leaves them out passes an empty
    // completion delegate and false.
    return engine::BindingBuilder<M>()
        .Constructor(engine::Overloads<M()>())
        .StaticMethod("GetInstance", &M::GetInstance)
        .Method("Init", &M::Init)
        .Method("AddPathAndComplete", &M::AddPathAndComplete, Defaults{M::OnAssetPackCompleteDelegate{}, false})
        .Method("AddPath", &M::AddPath)
        .Method("RemovePath", &M::RemovePath)
        .Method("ClearPath", &M::ClearPath)
        .Method("CreateAssetPacker", &M::CreateAssetPacker, Defaults{M::OnAssetPackCompleteDelegate{}, false})
        .Method("GetSprite", &M::GetSprite)
        .Build();
}

}  // namespace StaticBindings
