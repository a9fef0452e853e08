#pragma once
// Result setters and the script error of a member callback.
#include <JavaScriptCore/JavaScript.h>

#include <cstdint>
#include <exception>
#include <string_view>

#include "engine/core/Exception.h"
#include "engine/script/TypeBindingInfo.h"

namespace engine {

// Raised by an argument conversion that refuses the value; the binding layer reports it as the
// member's invalid-arguments error.
QM_DECLARE_EXCEPTION(InvalidArgumentsException, ArgumentException, "The argument is not accepted.")

class NativeBridge {
public:
    static void SetNumberResult(CallInfo& ci, double v);
    static void SetBigIntResult(CallInfo& ci, int64_t v);
    static void SetBigIntResult(CallInfo& ci, uint64_t v);
    static void SetStringResult(CallInfo& ci, std::string_view v);
    static void SetBooleanResult(CallInfo& ci, bool v);
    // The script call fails with an Error carrying `message` once the callback returns.
    static void RaiseScriptException(CallInfo& ci, std::string_view message);
    // "native exception:" + message + ",stack:" + stack, for a failure inside a native member.
    static void RaiseNativeException(CallInfo& ci, const std::exception& e);
};

}  // namespace engine
