/*
 * Converts request headers between script objects and C++ name and value pairs. Null, undefined
 * and other non-objects read as an empty map, and an empty map goes back as an empty object, so
 * null does not survive a round trip.
 */
#include "resources/HeaderMap.h"

#include "engine/script/ScriptText.h"
#include "engine/script/ScriptTraits.h"

namespace engine {

HeaderMap ScriptTraits<HeaderMap>::Get(JSContextRef ctx, ScriptEnv&, JSValueRef v) {
    HeaderMap m;
    if (convert::IsNullish(ctx, v) || !JSValueIsObject(ctx, v)) return m;
    JSObjectRef o = convert::AsObject(v);
    JSPropertyNameArrayRef names = JSObjectCopyPropertyNames(ctx, o);
    size_t n = JSPropertyNameArrayGetCount(names);
    for (size_t i = 0; i < n; ++i) {
        JSStringRef name = JSPropertyNameArrayGetNameAtIndex(names, i);
        JSValueRef value = JSObjectGetProperty(ctx, o, name, nullptr);
        m.entries.emplace_back(jsc::ToUtf8(name), jsc::ToUtf8(ctx, value));
    }
    // Names read in the loop belong to this array, so it is released only after the last one.
    JSPropertyNameArrayRelease(names);
    return m;
}

// A name listed twice keeps its last value: A=1 then A=2 gives one property A with 2.
JSValueRef ScriptTraits<HeaderMap>::ToScript(JSContextRef ctx, ScriptEnv&, const HeaderMap& m) {
    JSObjectRef o = JSObjectMake(ctx, nullptr, nullptr);
    for (auto& [k, v] : m.entries) JSObjectSetProperty(ctx, o, jsc::String(k), jsc::MakeString(ctx, v), kJSPropertyAttributeNone, nullptr);
    return o;
}

}  // namespace engine
