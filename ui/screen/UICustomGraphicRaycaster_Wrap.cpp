#include "ui/screen/UIScreenBindings.h"

#include "engine/script/BindingBuilder.h"
#include "ui/screen/UICustomGraphicRaycaster.h"

namespace StaticBindings {

engine::TypeBindingInfo UICustomGraphicRaycaster_Wrap::GetRegisterInfo() {
    using R = UICustomGraphicRaycaster;
    return engine::BindingBuilder<R>()
        .Constructor(engine::Overloads<R()>())
        .Property("PointerCamera", &R::PointerCamera)
        .Field("TargetCamera", &R::TargetCamera)
        .Build();
}

}  // namespace StaticBindings
