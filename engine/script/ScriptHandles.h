#pragma once
// The script engine's opaque handle types, declared exactly as its C API declares them, so that
// headers which only hold or pass handles need not include the engine's headers. Only the
// sources of engine/script and of the binding layer call the engine.
extern "C" {
typedef const struct OpaqueJSContextGroup* JSContextGroupRef;
typedef const struct OpaqueJSContext* JSContextRef;
typedef struct OpaqueJSContext* JSGlobalContextRef;
typedef struct OpaqueJSString* JSStringRef;
typedef struct OpaqueJSClass* JSClassRef;
typedef const struct OpaqueJSValue* JSValueRef;
typedef struct OpaqueJSValue* JSObjectRef;
}
