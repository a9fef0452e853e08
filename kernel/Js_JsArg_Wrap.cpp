/*
 * Lets scripts create a JsArg and read or write its name and its object reference as plain fields.
 */
#include "kernel/KernelBindings.h"

#include "engine/script/BindingBuilder.h"
#include "kernel/JsBinding.h"

namespace StaticBindings {

engine::TypeBindingInfo Js_JsArg_Wrap::GetRegisterInfo() {
    return engine::BindingBuilder<Js::JsArg>()
        .Constructor(engine::Overloads<Js::JsArg()>())
        .Field("name", &Js::JsArg::name)
        .Field("value", &Js::JsArg::value)
        .Build();
}

}  // namespace StaticBindings
