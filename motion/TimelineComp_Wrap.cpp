/*
 * Describes the timeline sequencer to scripts, which obtain it through Create instead of a
 * constructor, so that a shared pointer owns it as its routines require; the map and the name
 * lists are not bound.
 */
#include "motion/MotionBindings.h"

#include "engine/script/BindingBuilder.h"
#include "motion/TimelineComp.h"

namespace StaticBindings {

engine::TypeBindingInfo TimelineComp_Wrap::GetRegisterInfo() {
    using T = TimelineComp;
    return engine::BindingBuilder<T>()
        .ConstructWith(&T::Create)
        .Method("GetBindingSceneObject", &T::GetBindingSceneObject)
        .Method("SequencePlayAnim", &T::SequencePlayAnim)
        .Method("SetWaitAnimList", &T::SetWaitAnimList)
        .Method("SetDoenAnimList", &T::SetDoenAnimList)
        .Method("PlayAnim", &T::PlayAnim)
        .Method("GetAnimDuration", &T::GetAnimDuration)
        .Build();
}

}  // namespace StaticBindings
