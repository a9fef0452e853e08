/*
 * Sorts script arguments into kinds and tests them against what a native parameter takes. KindOf
 * maps a JavaScript value to one kind flag, and Accepts compares that flag with a parameter's
 * mask, adding a type test for native objects. Reference and out parameters arrive in a plain
 * holder object, whose "value" property HeldValue reads and WriteBack sets.
 */
#include "engine/script/ArgReader.h"

#include "engine/script/ScriptText.h"

namespace engine {

int32_t KindOf(JSContextRef ctx, JSValueRef v) {
    switch (JSValueGetType(ctx, v)) {
        case kJSTypeUndefined:
        case kJSTypeNull: return ScriptValueKind::NullOrUndefined;
        case kJSTypeBoolean: return ScriptValueKind::Boolean;
        case kJSTypeNumber: return ScriptValueKind::Number;
        case kJSTypeString: return ScriptValueKind::String;
        case kJSTypeBigInt: return ScriptValueKind::BigInt;
        case kJSTypeSymbol: return ScriptValueKind::Unknown;
        case kJSTypeObject: break;
    }
    JSObjectRef o = const_cast<JSObjectRef>(v);
    // The order matters: native boxes, functions, arrays and dates are all objects too, so the
    // plain JsObject kind is what remains after every narrower test.
    if (ObjectTable::ReceiverOf(o)) return ScriptValueKind::NativeObject;
    if (JSObjectIsFunction(ctx, o)) return ScriptValueKind::Function;
    if (JSValueIsArray(ctx, v)) return ScriptValueKind::Array;
    if (JSValueIsDate(ctx, v)) return ScriptValueKind::Date;
    if (JSValueGetTypedArrayType(ctx, v, nullptr) != kJSTypedArrayTypeNone) return ScriptValueKind::ArrayBuffer;
    return ScriptValueKind::JsObject;
}

bool ArgReader::Accepts(int32_t mask, NativeTypeTest type, bool byRef, bool out) {
    int32_t k = Kind();
    if (k == ScriptValueKind::JsObject && (byRef || out)) {
        // An out parameter's incoming content is not read, so any holder passes.
        if (out) return true;
        ArgReader held(ci_, HeldValue());
        // Judged without the by-reference flag, so only one holder is unwrapped. For {value: 5}
        // the held kind is Number, which must be in the mask.
        return held.Accepts(mask, type);
    }
    if (!(k & mask)) return false;
    // Without a type test no native object is accepted, even when the mask allows the kind.
    if (k == ScriptValueKind::NativeObject) return type && type(*ObjectTable::ReceiverOf(value_));
    return true;
}

// Passes when the call has no arguments from first onward.
bool ArgReader::AcceptsRest(CallInfo& ci, int32_t mask, NativeTypeTest type, size_t first) {
    for (size_t i = first; i < ci.argc; ++i)
        if (!ArgReader(ci, i).Accepts(mask, type)) return false;
    return true;
}

JSValueRef ArgReader::HeldValue() {
    if (Kind() != ScriptValueKind::JsObject) return Value();
    jsc::String name("value");
    return JSObjectGetProperty(ci_.ctx, const_cast<JSObjectRef>(value_), name, nullptr);
}

void ArgReader::WriteBack(JSValueRef v) {
    if (Kind() != ScriptValueKind::JsObject) return;
    jsc::String name("value");
    JSObjectSetProperty(ci_.ctx, const_cast<JSObjectRef>(value_), name, v, kJSPropertyAttributeNone, nullptr);
}

}  // namespace engine
