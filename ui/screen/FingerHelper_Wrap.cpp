/*
 * Registers FingerHelper for scripts under its C++ names: the constructor, five methods and
 * ImageScript.
 */
#include "ui/screen/UIScreenBindings.h"

#include "engine/script/BindingBuilder.h"
#include "engine/script/ScriptCall.h"
#include "ui/screen/FingerHelper.h"

namespace StaticBindings {

// A script that constructs one has to fill ImageScript first: until then the calls that use the
// gesture raise the null-reference error.
engine::TypeBindingInfo FingerHelper_Wrap::GetRegisterInfo() {
    return engine::BindingBuilder<FingerHelper>()
        .Base<engine::SceneComponent>()
        .Constructor(engine::Overloads<FingerHelper()>())
        .Method("SetFingerEnabled", &FingerHelper::SetFingerEnabled)
        .Method("SetLinesUpdate", &FingerHelper::SetLinesUpdate)
        .Method("SetLinesCleared", &FingerHelper::SetLinesCleared)
        .Method("ReSet", &FingerHelper::ReSet)
        .Method("GetMatch", &FingerHelper::GetMatch)
        .Field("ImageScript", &FingerHelper::ImageScript)
        .Build();
}

}  // namespace StaticBindings
