#pragma once
// Script values of the universal object type, read the way the logging and number helpers see
// them. Binding classes only; main thread.
#include "common/Util.h"
#include "engine/script/ScriptRefs.h"
#include "engine/text/FormatArg.h"

namespace StaticBindings {

// Strings as text, numbers as doubles, booleans, big integers, null; anything else as its text.
engine::text::FormatArg ToFormatArg(const engine::ScriptValueRef& v);
bool IsScriptString(const engine::ScriptValueRef& v);
// Null, numbers, strings and booleans convert; anything else is an Util::OtherValue.
DOVoruruvod::Util::Convertible ToConvertible(const engine::ScriptValueRef& v);

}  // namespace StaticBindings
