/*
 * Exposes the script-bound component to scripts, with jshandler as a field so that a script can
 * install the dispatcher. A member pointer carries no default arguments, so those of
 * CallJsFunction are restated: a call with the name alone passes two empty values.
 */
#include "kernel/KernelBindings.h"

#include "engine/script/BindingBuilder.h"
#include "engine/scene/SceneObject.h"
#include "kernel/GJsComponent.h"

namespace StaticBindings {

engine::TypeBindingInfo GJsComponent_Wrap::GetRegisterInfo() {
    using engine::Defaults;
    using engine::ScriptValueRef;
    return engine::BindingBuilder<GJsComponent>()
        .Constructor(engine::Overloads<GJsComponent()>())
        .StaticMethod("Add", &GJsComponent::Add)
        .StaticMethod("BindJS", &GJsComponent::BindJS)
        .Method("GetJsObject", &GJsComponent::GetJsObject)
        .Method("CallJsFunction", &GJsComponent::CallJsFunction, Defaults{ScriptValueRef{}, ScriptValueRef{}})
        .Field("jshandler", &GJsComponent::jshandler)
        .Build();
}

}  // namespace StaticBindings
