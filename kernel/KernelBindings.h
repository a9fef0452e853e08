#pragma once
// The binding classes of the application kernel, the script host, the tick list and the frame
// timer. Each is defined in its X_Wrap.cpp and listed with its script name in KernelBindings.cpp.
#include "engine/script/BindingTable.h"

namespace engine {
struct TypeBindingInfo;
}

namespace StaticBindings {

struct ApplicationKernel_Wrap { static engine::TypeBindingInfo GetRegisterInfo(); };
struct ApplicationTs_Wrap { static engine::TypeBindingInfo GetRegisterInfo(); };
struct EnterFrameTimer_Wrap { static engine::TypeBindingInfo GetRegisterInfo(); };
struct GJsComponent_Wrap { static engine::TypeBindingInfo GetRegisterInfo(); };
struct ITicker_Wrap { static engine::TypeBindingInfo GetRegisterInfo(); };
struct Js_JsArg_Wrap { static engine::TypeBindingInfo GetRegisterInfo(); };
struct Js_JsBinding_Wrap { static engine::TypeBindingInfo GetRegisterInfo(); };
struct NativeGlobal_Wrap { static engine::TypeBindingInfo GetRegisterInfo(); };
struct TickRunner_Wrap { static engine::TypeBindingInfo GetRegisterInfo(); };
struct TsHelper_Wrap { static engine::TypeBindingInfo GetRegisterInfo(); };

// This folder's bound types.
engine::BindingTable KernelBindings();

}  // namespace StaticBindings
