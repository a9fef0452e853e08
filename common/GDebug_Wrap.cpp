/*
 * Adapts variadic script logging calls to GDebug, converting each script value to a format
 * argument first.
 */
#include "common/CommonBindings.h"

#include "common/GDebug.h"
#include "common/ScriptValues.h"
#include "engine/script/BindingBuilder.h"

namespace StaticBindings {

namespace {

using Values = engine::ParamArray<engine::ScriptValueRef>;

// The first value is the format when further values follow, and then it must be a string.
template <void (*Level)(const GDebug::Value&, std::span<const GDebug::Value>)>
void Write(engine::ScriptValueRef log, Values rest) {
    // The span given to Level only views this vector, so the vector has to live until that call
    // returns.
    std::vector<GDebug::Value> args;
    args.reserve(rest.size());
    for (const auto& v : rest) args.push_back(ToFormatArg(v));
    if (!args.empty() && !IsScriptString(log))
        throw engine::InvalidCastException("Unable to cast the logged value to a format text.");
    Level(ToFormatArg(log), args);
}

}  // namespace

engine::TypeBindingInfo GDebug_Wrap::GetRegisterInfo() {
    // Each entry instantiates the same template with a different level function, so a change to
    // Write affects all three.
    return engine::BindingBuilder<GDebug>()
        .Constructor(engine::Overloads<GDebug()>())
        .StaticMethod("Log", &Write<&GDebug::Log>)
        .StaticMethod("LogWarning", &Write<&GDebug::LogWarning>)
        .StaticMethod("LogError", &Write<&GDebug::LogError>)
        .Build();
}

}  // namespace StaticBindings
