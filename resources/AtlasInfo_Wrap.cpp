#include "resources/ResourcesBindings.h"

#include "engine/script/BindingBuilder.h"
#include "resources/AtlasInfo.h"

namespace StaticBindings {

// Scripts get the sprite map as an object copy: text-keyed maps cross by value.
engine::TypeBindingInfo AtlasInfo_Wrap::GetRegisterInfo() {
    return engine::BindingBuilder<AtlasInfo>()
        .Constructor(engine::Overloads<AtlasInfo()>())
        .Method("AddSprites", &AtlasInfo::AddSprites)
        .Method("GetSpriteMap", [](AtlasInfo& self) { return self.GetSpriteMap(); })
        .Method("GetSprites", &AtlasInfo::GetSprites)
        .Method("GetSpriteNum", &AtlasInfo::GetSpriteNum)
        .Method("GetSprite", &AtlasInfo::GetSprite)
        .Field("texturePath", &AtlasInfo::texturePath)
        .Field("texture", &AtlasInfo::texture)
        .Build();
}

}  // namespace StaticBindings
