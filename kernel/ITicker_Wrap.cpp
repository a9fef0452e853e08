/*
 * Exposes the two tick callbacks of ITicker to scripts; with no constructor bound, scripts can't
 * create one through it.
 */
#include "kernel/KernelBindings.h"

#include "engine/script/BindingBuilder.h"
#include "kernel/tick/ITicker.h"

namespace StaticBindings {

engine::TypeBindingInfo ITicker_Wrap::GetRegisterInfo() {
    return engine::BindingBuilder<ITicker>()
        .NoConstructor()
        .Method("OnTick", &ITicker::OnTick)
        .Method("OnLateTick", &ITicker::OnLateTick)
        .Build();
}

}  // namespace StaticBindings
