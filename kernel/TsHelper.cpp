/*
 * Attaches a native-callable dispatcher to script objects, and feeds the elements of an array to a
 * script callback. The binder behind the first task is itself a script function: running the
 * installer text assigns it to the static field autoByNativeBind, and later calls reuse it while
 * its environment lives. The array copy accepts native byte arrays, script arrays and typed
 * arrays, and throws for other values.
 */
#include "kernel/TsHelper.h"

#include "engine/core/ByteArray.h"
#include "engine/core/Exception.h"
#include "engine/script/ScriptCall.h"
#include "engine/script/ScriptEnv.h"
#include "engine/script/ScriptTraits.h"
#include "kernel/ApplicationTs.h"
#include "kernel/GJsComponent.h"

const char* TsHelper::InstallerText() {
    // The loose comparison with undefined also catches null, so a missing object or an absent
    // handler name is skipped silently. The stored function takes its target as the first argument
    // and forwards three parameters.
    return "\n"
           "const native_1 = require('native');\n"
           "          native_1.TsHelper.autoByNativeBind = function(jsobject,gjsComponent){\n"
           "              if(jsobject != undefined )\n"
           "              {\n"
           "                  jsobject['AutoBindByNative'] = function(jsobje,funcName,para1,para2,para3){\n"
           "                      if(jsobje != undefined && jsobje[funcName] != undefined)\n"
           "                      {\n"
           "                          jsobje[funcName].call(jsobje,para1,para2,para3);\n"
           "                      }\n"
           "                  }\n"
           "                  gjsComponent.jshandler = jsobject['AutoBindByNative'];\n"
           "              }\n"
           "          }";
}

void TsHelper::GetJsObjectAutoByNative(const engine::ScriptObjectRef& js, const std::shared_ptr<GJsComponent>& gJsComponent) {
    // A binder from an environment that is gone cannot bind: install one in the current one.
    if (!autoByNativeBind || (autoByNativeBind.Script() && !autoByNativeBind.Script().IsAlive())) {
        engine::ScriptEnv* env = ApplicationTs::GetJsEnv();
        if (!env) throw engine::NullReferenceException();
        // In a block of its own: its top-level const would clash with an earlier run's otherwise.
        env->RunScript("{" + std::string(InstallerText()) + "\n}", "chunk");
    }
    // The installer fills this field through its script binding, so the call depends on RunScript
    // having finished.
    autoByNativeBind(js, gJsComponent);
}

void TsHelper::NativeArray2TsArray(const engine::ScriptValueRef& o, const engine::ScriptFunctionRef& setter) {
    // Checked first, because the context and the value below are both read from this reference.
    if (!o.IsAlive()) throw engine::ArgumentException("NativeArray2TsArray needs an array");
    JSContextRef ctx = o.Context();
    JSValueRef v = o.Value();
    if (!JSValueIsObject(ctx, v)) throw engine::ArgumentException("NativeArray2TsArray needs an array");
    // A native array that a bound member returned: its elements as numbers.
    if (engine::NativeBox* box = engine::ObjectTable::ReceiverOf(v)) {
        auto bytes = std::dynamic_pointer_cast<engine::ByteArray>(box->object);
        if (!bytes) throw engine::ArgumentException("NativeArray2TsArray needs an array");
        for (size_t i = 0; i < bytes->Length(); ++i) engine::CallScriptFunction<void>(setter, static_cast<int32_t>(i), (*bytes)[i]);
        return;
    }
    JSTypedArrayType typed = JSValueGetTypedArrayType(ctx, v, nullptr);
    // An ArrayBuffer reports a typed array type but has no indexed elements, so it is refused
    // along with plain objects.
    if (!JSValueIsArray(ctx, v) && (typed == kJSTypedArrayTypeNone || typed == kJSTypedArrayTypeArrayBuffer))
        throw engine::ArgumentException("NativeArray2TsArray needs an array");
    JSObjectRef array = engine::convert::AsObject(v);
    engine::jsc::String lengthName("length");
    // The length is read once: elements that the setter appends are not visited, and if it
    // shortens the array, the remaining indexes deliver undefined.
    auto count = engine::convert::ToInteger<int32_t>(JSValueToNumber(ctx, JSObjectGetProperty(ctx, array, lengthName, nullptr), nullptr));
    for (int32_t i = 0; i < count; ++i) {
        engine::ScriptValueRef element(o.Env()->Link(), JSObjectGetPropertyAtIndex(ctx, array, static_cast<unsigned>(i), nullptr));
        engine::CallScriptFunction<void>(setter, i, element);
    }
}
