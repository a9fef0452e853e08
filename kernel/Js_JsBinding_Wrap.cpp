/*
 * Lets scripts create a JsBinding and reach its list of named references through the field args.
 */
#include "kernel/KernelBindings.h"

#include "engine/script/BindingBuilder.h"
#include "kernel/JsBinding.h"

namespace StaticBindings {

engine::TypeBindingInfo Js_JsBinding_Wrap::GetRegisterInfo() {
    return engine::BindingBuilder<Js::JsBinding>()
        .Constructor(engine::Overloads<Js::JsBinding()>())
        .Field("args", &Js::JsBinding::args)
        .Build();
}

}  // namespace StaticBindings
