// The bindings of the particle effects' components.
#include "motion/MotionBindings.h"

#include "engine/script/BindingBuilder.h"
#include "motion/CustomParticalLength.h"
#include "motion/CustomParticalUV.h"
#include "motion/ParticleTargetMove.h"

namespace StaticBindings {

// The component itself only copies Length to clones; any meaning comes from the scripts that read
// it.
engine::TypeBindingInfo CustomParticalLength_Wrap::GetRegisterInfo() {
    using T = CustomParticalLength;
    return engine::BindingBuilder<T>()
        .Base<engine::SceneComponent>()
        .Constructor(engine::Overloads<T()>())
        .Field("Length", &T::Length)
        .Build();
}

// Play resets speedAdd to 0 and isActive to false, so a script that wants other values must write
// them after calling it. Play also writes originEmissionRate back to the emission, so a value set
// by a script before Play is the one used.
engine::TypeBindingInfo ParticleTargetMove_Wrap::GetRegisterInfo() {
    using T = ParticleTargetMove;
    return engine::BindingBuilder<T>()
        .Base<engine::SceneComponent>()
        .Constructor(engine::Overloads<T()>())
        .Method("Play", &T::Play)
        .Field("speed", &T::speed)
        .Field("delayTime", &T::delayTime)
        .Field("originEmissionRate", &T::originEmissionRate)
        .Field("isActive", &T::isActive)
        .Field("speedAdd", &T::speedAdd)
        .Field("speedAddDelta", &T::speedAddDelta)
        .Field("oncePar", &T::oncePar)
        .Build();
}

// Both are plain fields without setters: OnFrame notices a changed value and pushes it, so a write
// reaches the material on the next frame the component runs.
engine::TypeBindingInfo CustomParticalUV_Wrap::GetRegisterInfo() {
    using T = CustomParticalUV;
    return engine::BindingBuilder<T>()
        .Base<engine::SceneComponent>()
        .Constructor(engine::Overloads<T()>())
        .Field("Tiling", &T::Tiling)
        .Field("Offset", &T::Offset)
        .Build();
}

}  // namespace StaticBindings
