#pragma once
// Request headers as scripts pass them: a plain object whose own properties are the header
// names, in property order, with text values; null or undefined is no map.
#include <string>
#include <utility>
#include <vector>

#include "engine/script/ScriptTraits.h"

struct HeaderMap {
    std::vector<std::pair<std::string, std::string>> entries;
};

namespace engine {

template <>
struct ScriptTraits<HeaderMap> {
    static constexpr int32_t mask = ScriptValueKind::NullOrUndefined | ScriptValueKind::JsObject;
    static HeaderMap Get(JSContextRef ctx, ScriptEnv&, JSValueRef v);
    static JSValueRef ToScript(JSContextRef ctx, ScriptEnv&, const HeaderMap& m);
};

}  // namespace engine
