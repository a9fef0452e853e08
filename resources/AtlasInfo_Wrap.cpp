#include "resources/AtlasInfo_Wrap.h"

#include "engine/script/BindingBuilder.h"
#include "resources/AtlasInfo.h"

namespace StaticBindings {

// GetSpriteMap stays native: the script layer has no conversion for maps.
engine::TypeBindingInfo AtlasInfo_Wrap::GetRegisterInfo() {
    return engine::BindingBuilder<AtlasInfo>()
        .Constructor(engine::Overloads<AtlasInfo()>())
        .Method("AddSprites", &AtlasInfo::AddSprites)
        .Method("GetSprites", &AtlasInfo::GetSprites)
        .Method("GetSpriteNum", &AtlasInfo::GetSpriteNum)
        .Method("GetSprite", &AtlasInfo::GetSprite)
        .Field("texturePath", &AtlasInfo::texturePath)
        .Field("texture", &AtlasInfo::texture)
        .Build();
}

}  // namespace StaticBindings
