/*
 * Describes the spiral mover to scripts: its start method and the five fields that shape the path.
 */
#include "motion/MotionBindings.h"

#include "engine/script/BindingBuilder.h"
#include "motion/CustomSpiralMoveToDestination.h"

namespace StaticBindings {

engine::TypeBindingInfo CustomSpiralMoveToDestination_Wrap::GetRegisterInfo() {
    using T = CustomSpiralMoveToDestination;
    // isPlaying and _Stop are not bound here; _Stop is reached through the name registered in the
    // component's constructor.
    return engine::BindingBuilder<T>()
        .Base<engine::SceneComponent>()
        .Constructor(engine::Overloads<T()>())
        .Method("DOMove", &T::DOMove)
        .Field("destinationPosition", &T::destinationPosition)
        .Field("speed", &T::speed)
        .Field("w", &T::w)
        .Field("v", &T::v)
        .Field("m_Round", &T::m_Round)
        .Build();
}

}  // namespace StaticBindings
