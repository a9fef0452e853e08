#include "motion/MotionBindings.h"

#include "engine/script/Bind.h"
#include "motion/AnimationUtil.h"
#include "motion/TimelineComp.h"
#include "motion/TweenConfig.h"
#include "motion/TweenExtention.h"
#include "motion/TweenPathUtil.h"

namespace StaticBindings {

engine::BindingTable MotionBindings() {
    using engine::Bind;
    static constexpr engine::BindingEntry table[] = {
        {"AnimationUtil", &Bind<AnimationUtil, AnimationUtil_Wrap>},
        {"TweenPathUtil", &Bind<TweenPathUtil, TweenPathUtil_Wrap>},
        {"TimelineComp", &Bind<TimelineComp, TimelineComp_Wrap>},
        {"TweenConfig", &Bind<TweenConfig, TweenConfig_Wrap>},
        {"TweenExtention", &Bind<TweenExtention, TweenExtention_Wrap>},
        {"TweenAwaiter", &Bind<TweenAwaiter, TweenAwaiter_Wrap>},
    };
    return table;
}

}  // namespace StaticBindings
