/*
 * Records the outcome of a native callback in its CallInfo, where the code that ran the callback
 * looks for an exception first and for a result second.
 */
#include "engine/script/NativeBridge.h"

#include "engine/core/Exception.h"
#include "engine/script/ScriptText.h"

namespace engine {

void NativeBridge::SetNumberResult(CallInfo& ci, double v) { ci.result = JSValueMakeNumber(ci.ctx, v); }
void NativeBridge::SetBigIntResult(CallInfo& ci, int64_t v) { ci.result = JSBigIntCreateWithInt64(ci.ctx, v, nullptr); }
void NativeBridge::SetBigIntResult(CallInfo& ci, uint64_t v) { ci.result = JSBigIntCreateWithUInt64(ci.ctx, v, nullptr); }
void NativeBridge::SetStringResult(CallInfo& ci, std::string_view v) { ci.result = jsc::MakeString(ci.ctx, v); }
void NativeBridge::SetBooleanResult(CallInfo& ci, bool v) { ci.result = JSValueMakeBoolean(ci.ctx, v); }

// Nothing is thrown here: the error is just stored, so a callback must return by itself after
// raising it. Clearing the result drops a value set earlier in the same call.
void NativeBridge::RaiseScriptException(CallInfo& ci, std::string_view message) {
    JSValueRef msg = jsc::MakeString(ci.ctx, message);
    ci.exception = JSObjectMakeError(ci.ctx, 1, &msg, nullptr);
    ci.result = nullptr;
}

void NativeBridge::RaiseNativeException(CallInfo& ci, const std::exception& e) {
    std::string text = "native exception:";
    text += e.what();
    text += ",stack:";
    text += StackOf(e);
    RaiseScriptException(ci, text);
}

}  // namespace engine
