/*
 * Describes three related types to the script binding layer, one function each: the curve, the
 * settings record of a move and the component that carries it out.
 */
#include "motion/MotionBindings.h"

#include "engine/script/BindingBuilder.h"
#include "motion/BezierMoveInfo.h"
#include "motion/BezierMovement.h"
#include "motion/CustomBezierMoveToDestination.h"

namespace StaticBindings {

engine::TypeBindingInfo BezierMovement_Wrap::GetRegisterInfo() {
    using T = BezierMovement;
    using engine::Vector3;
    return engine::BindingBuilder<T>()
        .Constructor(engine::Overloads<T(Vector3, Vector3, Vector3, Vector3)>())
        .Method("SetEndPos", &T::SetEndPos)
        .Method("GetPointAtTime", &T::GetPointAtTime)
        .Build();
}

engine::TypeBindingInfo BezierMoveInfo_Wrap::GetRegisterInfo() {
    using T = BezierMoveInfo;
    // Scripts edit the record itself. A running move reads its curves every frame, so replacing
    // one acts at once, whereas the heights, the speed and the destination are read only when a
    // move starts.
    return engine::BindingBuilder<T>()
        .Constructor(engine::Overloads<T()>())
        .Field("startHeight", &T::startHeight)
        .Field("destHeight", &T::destHeight)
        .Field("destinationPosition", &T::destinationPosition)
        .Field("speedCurve", &T::speedCurve)
        .Field("speed", &T::speed)
        .Field("scaleCurve", &T::scaleCurve)
        .Build();
}

engine::TypeBindingInfo CustomBezierMoveToDestination_Wrap::GetRegisterInfo() {
    using T = CustomBezierMoveToDestination;
    // The methods _Move0, _Move1 and _Stop are not bound here; the component's constructor
    // registers them by name instead.
    return engine::BindingBuilder<T>()
        .Base<engine::SceneComponent>()
        .Constructor(engine::Overloads<T()>())
        .Method("DOMove", &T::DOMove)
        .Method("OnComplete", &T::OnComplete)
        .Field("movementInfo", &T::movementInfo)
        .Build();
}

}  // namespace StaticBindings
