#pragma once
// Request headers as scripts pass them: a plain object whose own properties are the header
// names, in property order, with text values; null or undefined is no map.
#include <string>
#include <utility>
#include <vector>

#include "engine/script/ScriptHandles.h"
#include "engine/script/ScriptValueKind.h"

struct HeaderMap {
    std::vector<std::pair<std::string, std::string>> entries;
};

namespace engine {

class ScriptEnv;
template <class T>
struct ScriptTraits;

// Declared here, defined in HeaderMap.cpp: every conversion sees this specialization.
template <>
struct ScriptTraits<HeaderMap> {
    static constexpr int32_t mask = ScriptValueKind::NullOrUndefined | ScriptValueKind::JsObject;
    static HeaderMap Get(JSContextRef ctx, ScriptEnv&, JSValueRef v);
    static JSValueRef ToScript(JSContextRef ctx, ScriptEnv&, const HeaderMap& m);
};

}  // namespace engine
