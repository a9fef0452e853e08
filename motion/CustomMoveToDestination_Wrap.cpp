/*
 * Describes the straight-line mover to scripts as a chain of named members that ends in one
 * finished registration record.
 */
#include "motion/MotionBindings.h"

#include "engine/script/BindingBuilder.h"
#include "motion/CustomMoveToDestination.h"

namespace StaticBindings {

engine::TypeBindingInfo CustomMoveToDestination_Wrap::GetRegisterInfo() {
    using T = CustomMoveToDestination;
    // The mode is exposed twice: useTime and useSpeed go through setters that flip the other flag
    // and stop the move, while _useTime and _useSpeed are the raw fields and do neither.
    return engine::BindingBuilder<T>()
        .Base<engine::SceneComponent>()
        .Constructor(engine::Overloads<T()>())
        .Method("DOMove", &T::DOMove)
        .Method("OnComplete", &T::OnComplete)
        .Property("useTime", &T::useTime, &T::SetUseTime)
        .Property("useSpeed", &T::useSpeed, &T::SetUseSpeed)
        .Field("destinationPosition", &T::destinationPosition)
        .Field("_useTime", &T::_useTime)
        .Field("timeCurve", &T::timeCurve)
        .Field("totalTime", &T::totalTime)
        .Field("_useSpeed", &T::_useSpeed)
        .Field("speedCurve", &T::speedCurve)
        .Field("speed", &T::speed)
        .Build();
}

}  // namespace StaticBindings
