// The bindings of the camera shake, the line move, the local rotation and the billboard.
#include "motion/MotionBindings.h"

#include "engine/script/BindingBuilder.h"
#include "motion/KobuCameraShake.h"
#include "motion/KobuLocalRotation.h"
#include "motion/KobuPositionLineMove.h"
#include "motion/KobuSpriteBillBoard.h"

namespace StaticBindings {

// ExecShake is bound as well as scheduled on activation, so a script can start a shake at once
// without waiting for delay.
engine::TypeBindingInfo KobuCameraShake_Wrap::GetRegisterInfo() {
    using T = KobuCameraShake;
    return engine::BindingBuilder<T>()
        .Base<engine::SceneComponent>()
        .Constructor(engine::Overloads<T()>())
        .Method("ExecShake", &T::ExecShake)
        .Field("delay", &T::delay)
        .Field("duration", &T::duration)
        .Field("strength", &T::strength)
        .Field("vibrato", &T::vibrato)
        .Field("randomness", &T::randomness)
        .Build();
}

// eulerAngles is the turn added on every frame, not an orientation, so a script stops the turning
// by setting it to zero.
engine::TypeBindingInfo KobuLocalRotation_Wrap::GetRegisterInfo() {
    using T = KobuLocalRotation;
    return engine::BindingBuilder<T>()
        .Base<engine::SceneComponent>()
        .Constructor(engine::Overloads<T()>())
        .Field("eulerAngles", &T::eulerAngles)
        .Build();
}

// Only the settings are bound. The end point is computed in OnStarted, so a moveOffsetVector
// written later does not change the path, whereas moveTime is read on each frame of the move and
// once at the end of a pass.
engine::TypeBindingInfo KobuPositionLineMove_Wrap::GetRegisterInfo() {
    using T = KobuPositionLineMove;
    return engine::BindingBuilder<T>()
        .Base<engine::SceneComponent>()
        .Constructor(engine::Overloads<T()>())
        .Field("moveTime", &T::moveTime)
        .Field("once", &T::once)
        .Field("moveOffsetVector", &T::moveOffsetVector)
        .Build();
}

// There are no fields to bind: the component keeps no settings and reads its camera from
// NativeGlobal::faceCamera.
engine::TypeBindingInfo KobuSpriteBillBoard_Wrap::GetRegisterInfo() {
    using T = KobuSpriteBillBoard;
    return engine::BindingBuilder<T>().Base<engine::SceneComponent>().Constructor(engine::Overloads<T()>()).Build();
}

}  // namespace StaticBindings
