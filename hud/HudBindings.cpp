#include "hud/HudBindings.h"

#include "engine/script/Bind.h"
#include "hud/AnimateFrameData.h"
#include "hud/AnimateFrameInfo.h"
#include "hud/AnimateSprite.h"
#include "hud/FaceAnimateSprite.h"
#include "hud/TexturePackerManager.h"

namespace StaticBindings {

engine::BindingTable HudBindings() {
    using engine::Bind;
    static constexpr engine::BindingEntry table[] = {
        {"TexturePackerManager", &Bind<TexturePackerManager, TexturePackerManager_Wrap>},
        {"AnimateFrameData", &Bind<AnimateFrameData, AnimateFrameData_Wrap>},
        {"AnimateFrameInfo", &Bind<AnimateFrameInfo, AnimateFrameInfo_Wrap>},
        {"Rare.AnimateSprite", &Bind<Rare::AnimateSprite, Rare_AnimateSprite_Wrap>},
        {"Rare.FaceAnimateSprite", &Bind<Rare::FaceAnimateSprite, Rare_FaceAnimateSprite_Wrap>},
    };
    return table;
}

}  // namespace StaticBindings
