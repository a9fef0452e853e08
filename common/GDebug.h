#pragma once
// The scripts' logging facade: one entry at information, warning or error level. With arguments
// the first value is a composite format ("{0}", "{1:N2}"); without, it is written as its text.
#include <span>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/text/FormatArg.h"

class GDebug : public engine::Object {
public:
    using Value = engine::text::FormatArg;
    // With arguments, log must be text (else InvalidCastException); a bad format raises
    // FormatException and nothing is written.
    static void Log(const Value& log, std::span<const Value> args = {});
    static void LogWarning(const Value& log, std::span<const Value> args = {});
    static void LogError(const Value& log, std::span<const Value> args = {});

private:
    static void Write(engine::LogLevel level, const Value& log, std::span<const Value> args);
};
