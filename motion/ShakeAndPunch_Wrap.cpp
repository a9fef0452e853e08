/*
 * Describes two scene components to the script layer, one function per type, each returning a
 * finished type description. The chain names the base type, the parameterless constructor, Execute
 * and the tuning fields. Every string is the name scripts use, tied to a C++ member by pointer, so
 * renaming the member leaves scripts working while changing the string breaks them.
 */
#include "motion/MotionBindings.h"

#include "engine/script/BindingBuilder.h"
#include "motion/CustomPunch.h"
#include "motion/CustomShake.h"

namespace StaticBindings {

// Position and rotation each have their own four settings; a field left out of this chain is not
// bound here.
engine::TypeBindingInfo CustomShake_Wrap::GetRegisterInfo() {
    using T = CustomShake;
    return engine::BindingBuilder<T>()
        .Base<engine::SceneComponent>()
        .Constructor(engine::Overloads<T()>())
        .Method("Execute", &T::Execute)
        .Field("pos_duration", &T::pos_duration)
        .Field("pos_strength", &T::pos_strength)
        .Field("pos_vibrato", &T::pos_vibrato)
        .Field("pos_randomness", &T::pos_randomness)
        .Field("rot_duration", &T::rot_duration)
        .Field("rot_strength", &T::rot_strength)
        .Field("rot_vibrato", &T::rot_vibrato)
        .Field("rot_randomness", &T::rot_randomness)
        .Build();
}

// Same shape as the shake binding, except that elasticity takes the place of randomness.
engine::TypeBindingInfo CustomPunch_Wrap::GetRegisterInfo() {
    using T = CustomPunch;
    return engine::BindingBuilder<T>()
        .Base<engine::SceneComponent>()
        .Constructor(engine::Overloads<T()>())
        .Method("Execute", &T::Execute)
        .Field("pos_duration", &T::pos_duration)
        .Field("pos_strength", &T::pos_strength)
        .Field("pos_vibrato", &T::pos_vibrato)
        .Field("pos_elasticity", &T::pos_elasticity)
        .Field("rot_duration", &T::rot_duration)
        .Field("rot_strength", &T::rot_strength)
        .Field("rot_vibrato", &T::rot_vibrato)
        .Field("rot_elasticity", &T::rot_elasticity)
        .Build();
}

}  // namespace StaticBindings
