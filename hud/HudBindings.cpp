/*
 * Lists the folder's script-visible types, pairing each script name with a Bind instantiation that
 * joins the C++ type to the wrap struct describing it. A new type needs its struct declared in the
 * header, its GetRegisterInfo defined and a row in this table; without the row HudBindings does
 * not report it.
 */
#include "hud/HudBindings.h"

#include "engine/script/Bind.h"
#include "hud/AnimateFrameData.h"
#include "hud/AnimateFrameInfo.h"
#include "hud/AnimateSprite.h"
#include "hud/FaceAnimateSprite.h"
#include "hud/HUDBaseMesh.h"
#include "hud/HUDBloodContent.h"
#include "hud/HUDManager.h"
#include "hud/HUDSkipContent.h"
#include "hud/HUDSpriteContent.h"
#include "hud/HUDTextContent.h"
#include "hud/SkipMotionCurveScriptable.h"
#include "hud/TexturePackerManager.h"

namespace StaticBindings {

engine::BindingTable HudBindings() {
    using engine::Bind;
    // Static, so the rows outlive the call even if the returned table only refers to them. The
    // names are what scripts see: a dot separates the Rare prefix there, while the wrap structs
    // use an underscore because a C++ identifier cannot contain a dot.
    static constexpr engine::BindingEntry table[] = {
        {"HUDBaseContent", &Bind<HUDBaseContent, HUDBaseContent_Wrap>},
        {"HUDBaseMesh", &Bind<HUDBaseMesh, HUDBaseMesh_Wrap>},
        {"HUDBloodContent", &Bind<HUDBloodContent, HUDBloodContent_Wrap>},
        {"HUDBloodQuad", &Bind<HUDBloodQuad, HUDBloodQuad_Wrap>},
        {"HUDManager", &Bind<HUDManager, HUDManager_Wrap>},
        {"HUDQuad", &Bind<HUDQuad, HUDQuad_Wrap>},
        {"HUDSkipContent", &Bind<HUDSkipContent, HUDSkipContent_Wrap>},
        {"HUDSpriteContent", &Bind<HUDSpriteContent, HUDSpriteContent_Wrap>},
        {"HUDTextContent", &Bind<HUDTextContent, HUDTextContent_Wrap>},
        {"SkipMotionCurveData", &Bind<SkipMotionCurveData, SkipMotionCurveData_Wrap>},
        {"SkipMotionCurveScriptable", &Bind<SkipMotionCurveScriptable, SkipMotionCurveScriptable_Wrap>},
        {"TexturePackerManager", &Bind<TexturePackerManager, TexturePackerManager_Wrap>},
        {"AnimateFrameData", &Bind<AnimateFrameData, AnimateFrameData_Wrap>},
        {"AnimateFrameInfo", &Bind<AnimateFrameInfo, AnimateFrameInfo_Wrap>},
        {"Rare.AnimateSprite", &Bind<Rare::AnimateSprite, Rare_AnimateSprite_Wrap>},
        {"Rare.FaceAnimateSprite", &Bind<Rare::FaceAnimateSprite, Rare_FaceAnimateSprite_Wrap>},
    };
    return table;
}

}  // namespace StaticBindings
