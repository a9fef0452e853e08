#include "hud/HudBindings.h"

#include "engine/script/BindingBuilder.h"
#include "hud/SkipMotionCurveScriptable.h"

namespace StaticBindings {

// `curveDataList` crosses as a copy of the list (the sets themselves by reference).
engine::TypeBindingInfo SkipMotionCurveScriptable_Wrap::GetRegisterInfo() {
    using S = SkipMotionCurveScriptable;
    return engine::BindingBuilder<S>()
        .Constructor(engine::Overloads<S()>())
        .Method("AddCurveData", &S::AddCurveData)
        .Method("GetCurveData", &S::GetCurveData)
        .Field("curveDataList", &S::curveDataList)
        .Build();
}

}  // namespace StaticBindings
