#include "kernel/AutoStaticCodeRegister.h"

#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/script/ScriptEnv.h"
#include "kernel/ApplicationTs.h"
#include "kernel/ApplicationTs_Wrap.h"
#include "kernel/BindingOrder.h"
#include "kernel/EngineBindings.h"
#include "kernel/EnterFrameTimer.h"
#include "kernel/EnterFrameTimer_Wrap.h"
#include "kernel/ITicker.h"
#include "kernel/ITicker_Wrap.h"
#include "kernel/GJsComponent.h"
#include "kernel/GJsComponent_Wrap.h"
#include "kernel/JsBinding.h"
#include "kernel/Js_JsArg_Wrap.h"
#include "kernel/Js_JsBinding_Wrap.h"
#include "kernel/NativeGlobal.h"
#include "kernel/NativeGlobal_Wrap.h"
#include "kernel/TickRunner.h"
#include "kernel/TickRunner_Wrap.h"
#include "kernel/TsHelper.h"
#include "kernel/TsHelper_Wrap.h"

namespace StaticBindings {

namespace {

using Registration = void (*)(engine::ScriptEnv&, std::string_view);

template <class T, class Wrap>
void Bind(engine::ScriptEnv& env, std::string_view name) {
    env.AddLazyBindingLoader(engine::TypeOf<T>(std::string(name)), &Wrap::GetRegisterInfo);
}

// The own types bound so far, by full name.
const std::unordered_map<std::string_view, Registration>& OwnBindings() {
    static const std::unordered_map<std::string_view, Registration> table = {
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

}  // namespace

void AutoStaticCodeRegister::Register(engine::ScriptEnv& env) {
    RegisterEngineTypes(env);
    const auto& own = OwnBindings();
    for (std::string_view name : OwnTypeOrder())
        if (auto it = own.find(name); it != own.end()) it->second(env, name);
}

}  // namespace StaticBindings
