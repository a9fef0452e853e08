#include "hud/HudBindings.h"

#include "engine/script/Bind.h"
#include "hud/HUDBaseMesh.h"
#include "hud/HUDBloodContent.h"
#include "hud/HUDManager.h"
#include "hud/HUDSkipContent.h"
#include "hud/HUDSpriteContent.h"
#include "hud/HUDTextContent.h"
#include "hud/SkipMotionCurveScriptable.h"

namespace StaticBindings {

engine::BindingTable HudBindings() {
    using engine::Bind;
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
    };
    return table;
}

}  // namespace StaticBindings
