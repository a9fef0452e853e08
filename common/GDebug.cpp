/*
 * Funnels the three log levels into one private Write, which chooses between plain text and
 * formatting.
 */
#include "common/GDebug.h"

#include "engine/core/Exception.h"
#include "engine/text/Format.h"

void GDebug::Log(const Value& log, std::span<const Value> args) { Write(engine::LogLevel::Info, log, args); }
void GDebug::LogWarning(const Value& log, std::span<const Value> args) { Write(engine::LogLevel::Warning, log, args); }
void GDebug::LogError(const Value& log, std::span<const Value> args) { Write(engine::LogLevel::Error, log, args); }

void GDebug::Write(engine::LogLevel level, const Value& log, std::span<const Value> args) {
    // With no arguments the text is not parsed, so a message containing "{0}" or a lone brace is
    // logged as it stands.
    if (args.empty()) {
        engine::log::Write(level, log.ToString());
        return;
    }
    const std::string* format = log.Text();
    if (!format) throw engine::InvalidCastException("Unable to cast the logged value to a format text.");
    engine::log::Write(level, engine::text::Format(*format, args));
}
