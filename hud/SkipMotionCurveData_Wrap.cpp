#include "hud/HudBindings.h"

#include "engine/script/BindingBuilder.h"
#include "hud/SkipMotionCurveData.h"

namespace StaticBindings {

// The curves cross by reference: a script changing a set's curve changes it for every item.
engine::TypeBindingInfo SkipMotionCurveData_Wrap::GetRegisterInfo() {
    using D = SkipMotionCurveData;
    return engine::BindingBuilder<D>()
        .Constructor(engine::Overloads<D()>())
        .Field("typeName", &D::typeName)
        .Field("curve_x_axial", &D::curve_x_axial)
        .Field("curve_y_axial", &D::curve_y_axial)
        .Field("curve_speed", &D::curve_speed)
        .Field("curve_scale", &D::curve_scale)
        .Field("curve_alpha", &D::curve_alpha)
        .Field("duration", &D::duration)
        .Build();
}

}  // namespace StaticBindings
