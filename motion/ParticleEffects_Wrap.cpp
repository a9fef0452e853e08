// The bindings of the particle effects' components.
#include "motion/MotionBindings.h"

#include "engine/script/BindingBuilder.h"
#include "motion/CustomParticalLength.h"

namespace StaticBindings {

engine::TypeBindingInfo CustomParticalLength_Wrap::GetRegisterInfo() {
    using T = CustomParticalLength;
    return engine::BindingBuilder<T>()
        .Base<engine::SceneComponent>()
        .Constructor(engine::Overloads<T()>())
        .Field("Length", &T::Length)
        .Build();
}

}  // namespace StaticBindings
