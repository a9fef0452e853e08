/*
 * Lists this folder's bound types in one table, pairing each script name with the Bind
 * instantiation for the C++ type and its wrap class. A new type needs an entry here besides its
 * wrap class, and the entry's string is the name scripts use.
 */
#include "kernel/KernelBindings.h"

#include "engine/script/Bind.h"
#include "kernel/ApplicationKernel.h"
#include "kernel/ApplicationTs.h"
#include "kernel/tick/EnterFrameTimer.h"
#include "kernel/GJsComponent.h"
#include "kernel/tick/ITicker.h"
#include "kernel/JsBinding.h"
#include "kernel/NativeGlobal.h"
#include "kernel/tick/TickRunner.h"
#include "kernel/TsHelper.h"

namespace StaticBindings {

engine::BindingTable KernelBindings() {
    using engine::Bind;
    // Static, so the entries outlive the call that returns the table. The two Js types have dotted
    // script names, while their wrap classes use an underscore.
    static constexpr engine::BindingEntry table[] = {
        {"ApplicationKernel", &Bind<ApplicationKernel, ApplicationKernel_Wrap>},
        {"ApplicationTs", &Bind<ApplicationTs, ApplicationTs_Wrap>},
        {"NativeGlobal", &Bind<NativeGlobal, NativeGlobal_Wrap>},
        {"GJsComponent", &Bind<GJsComponent, GJsComponent_Wrap>},
        {"EnterFrameTimer", &Bind<EnterFrameTimer, EnterFrameTimer_Wrap>},
        {"ITicker", &Bind<ITicker, ITicker_Wrap>},
        {"TickRunner", &Bind<TickRunner, TickRunner_Wrap>},
        {"TsHelper", &Bind<TsHelper, TsHelper_Wrap>},
        {"Js.JsBinding", &Bind<Js::JsBinding, Js_JsBinding_Wrap>},
        {"Js.JsArg", &Bind<Js::JsArg, Js_JsArg_Wrap>},
    };
    return table;
}

}  // namespace StaticBindings
