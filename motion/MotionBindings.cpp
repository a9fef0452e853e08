/*
 * Gathers the script bindings of the motion types into one table. Each row pairs a script name
 * with an instance of Bind that joins a C++ type to its _Wrap class, whose GetRegisterInfo builds
 * the description. Adding a type takes an include that declares it, a _Wrap declaration in the
 * bindings header, a definition of GetRegisterInfo and a row here.
 */
#include "motion/MotionBindings.h"

#include "engine/script/Bind.h"
#include "motion/AnimationUtil.h"
#include "motion/BezierMoveInfo.h"
#include "motion/BezierMovement.h"
#include "motion/CustomBezierMoveToDestination.h"
#include "motion/CustomMoveToDestination.h"
#include "motion/CustomParticalLength.h"
#include "motion/CustomParticalUV.h"
#include "motion/CustomPunch.h"
#include "motion/CustomShake.h"
#include "motion/CustomSpiralMoveToDestination.h"
#include "motion/KobuCameraShake.h"
#include "motion/KobuLocalRotation.h"
#include "motion/KobuPositionLineMove.h"
#include "motion/KobuSpriteBillBoard.h"
#include "motion/ParticleTargetMove.h"
#include "motion/TimelineComp.h"
#include "motion/TweenConfig.h"
#include "motion/TweenExtention.h"
#include "motion/TweenPathUtil.h"

namespace StaticBindings {

engine::BindingTable MotionBindings() {
    using engine::Bind;
    // In each row the string equals the C++ type name, including unusual spellings. The compiler
    // checks the type and the _Wrap class but not the string, so a renamed type needs its string
    // considered separately. Being static and constexpr, the rows are fixed at compile time and
    // outlive the call, so a returned table that refers to them stays valid.
    static constexpr engine::BindingEntry table[] = {
        {"CustomMoveToDestination", &Bind<CustomMoveToDestination, CustomMoveToDestination_Wrap>},
        {"BezierMovement", &Bind<BezierMovement, BezierMovement_Wrap>},
        {"BezierMoveInfo", &Bind<BezierMoveInfo, BezierMoveInfo_Wrap>},
        {"CustomBezierMoveToDestination", &Bind<CustomBezierMoveToDestination, CustomBezierMoveToDestination_Wrap>},
        {"CustomSpiralMoveToDestination", &Bind<CustomSpiralMoveToDestination, CustomSpiralMoveToDestination_Wrap>},
        {"CustomShake", &Bind<CustomShake, CustomShake_Wrap>},
        {"CustomPunch", &Bind<CustomPunch, CustomPunch_Wrap>},
        {"ParticleTargetMove", &Bind<ParticleTargetMove, ParticleTargetMove_Wrap>},
        {"CustomParticalUV", &Bind<CustomParticalUV, CustomParticalUV_Wrap>},
        {"CustomParticalLength", &Bind<CustomParticalLength, CustomParticalLength_Wrap>},
        {"KobuCameraShake", &Bind<KobuCameraShake, KobuCameraShake_Wrap>},
        {"KobuLocalRotation", &Bind<KobuLocalRotation, KobuLocalRotation_Wrap>},
        {"KobuPositionLineMove", &Bind<KobuPositionLineMove, KobuPositionLineMove_Wrap>},
        {"KobuSpriteBillBoard", &Bind<KobuSpriteBillBoard, KobuSpriteBillBoard_Wrap>},
        {"AnimationUtil", &Bind<AnimationUtil, AnimationUtil_Wrap>},
        {"TweenPathUtil", &Bind<TweenPathUtil, TweenPathUtil_Wrap>},
        {"TimelineComp", &Bind<TimelineComp, TimelineComp_Wrap>},
        {"TweenConfig", &Bind<TweenConfig, TweenConfig_Wrap>},
        {"TweenExtention", &Bind<TweenExtention, TweenExtention_Wrap>},
        {"TweenAwaiter", &Bind<TweenAwaiter, TweenAwaiter_Wrap>},
    };
    // The number of rows is not written anywhere, so rows can be added or removed without another
    // change in this function.
    return table;
}

}  // namespace StaticBindings
