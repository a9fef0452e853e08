/*
 * Turns a script value into the argument types of the text formatter and of Util's number
 * conversions. Both converters branch on the type TypeOf() reports, which folds dead references
 * into undefined and so into null. Objects end up as text for formatting but as a type name for
 * conversion.
 */
#include "common/ScriptValues.h"

#include "engine/script/ObjectTable.h"
#include "engine/script/ScriptEnv.h"
#include "engine/script/ScriptText.h"

namespace StaticBindings {

namespace {

// The liveness test comes first, so the context is not used for a dead reference.
JSType TypeOf(const engine::ScriptValueRef& v) {
    if (!v.IsAlive() || !v.Value()) return kJSTypeUndefined;
    return JSValueGetType(v.Context(), v.Value());
}

// Prefers a bound native object's non-empty name; plain script objects and unnamed natives fall
// back to the script engine's own string conversion.
std::string NativeText(const engine::ScriptValueRef& v) {
    if (auto* box = engine::ObjectTable::ReceiverOf(v.Value()); box && box->object && !box->object->GetName().empty())
        return box->object->GetName();
    return engine::jsc::ToUtf8(v.Context(), v.Value());
}

}  // namespace

bool IsScriptString(const engine::ScriptValueRef& v) { return TypeOf(v) == kJSTypeString; }

engine::text::FormatArg ToFormatArg(const engine::ScriptValueRef& v) {
    JSContextRef ctx = v.Context();
    switch (TypeOf(v)) {
        case kJSTypeUndefined:
        case kJSTypeNull: return nullptr;
        case kJSTypeBoolean: return JSValueToBoolean(ctx, v.Value());
        case kJSTypeNumber: return JSValueToNumber(ctx, v.Value(), nullptr);
        case kJSTypeBigInt: return JSValueToInt64(ctx, v.Value(), nullptr);
        case kJSTypeString: return engine::jsc::ToUtf8(ctx, v.Value());
        default: return NativeText(v);
    }
}

DOVoruruvod::Util::Convertible ToConvertible(const engine::ScriptValueRef& v) {
    JSContextRef ctx = v.Context();
    switch (TypeOf(v)) {
        case kJSTypeUndefined:
        case kJSTypeNull: return std::monostate{};
        case kJSTypeBoolean: return JSValueToBoolean(ctx, v.Value());
        case kJSTypeNumber: return JSValueToNumber(ctx, v.Value(), nullptr);
        // A double holds every integer exactly only up to 2^53, so larger big integers may be
        // rounded here.
        case kJSTypeBigInt: return static_cast<double>(JSValueToInt64(ctx, v.Value(), nullptr));
        case kJSTypeString: return engine::jsc::ToUtf8(ctx, v.Value());
        case kJSTypeSymbol: return DOVoruruvod::Util::OtherValue{"Symbol"};
        default: {
            auto* box = engine::ObjectTable::ReceiverOf(v.Value());
            // The name ends up in the InvalidCastException text raised by the number conversions;
            // objects without a native type are called "Object".
            return DOVoruruvod::Util::OtherValue{box && box->type ? box->type->fullName : "Object"};
        }
    }
}

}  // namespace StaticBindings
