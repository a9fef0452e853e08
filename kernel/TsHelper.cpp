#include "kernel/TsHelper.h"

#include "engine/core/Exception.h"
#include "engine/script/ScriptCall.h"
#include "engine/script/ScriptEnv.h"
#include "kernel/ApplicationTs.h"
#include "kernel/GJsComponent.h"

const char* TsHelper::InstallerText() {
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
        env->RunScript(InstallerText(), "chunk");
    }
    autoByNativeBind(js, gJsComponent);
}

void TsHelper::NativeArray2TsArray(const engine::ScriptValueRef& o, const engine::ScriptFunctionRef& setter) {
    if (!o.IsAlive()) throw engine::ArgumentException("NativeArray2TsArray needs an array");
    JSContextRef ctx = o.Context();
    JSValueRef v = o.Value();
    if (!JSValueIsArray(ctx, v) && JSValueGetTypedArrayType(ctx, v, nullptr) == kJSTypedArrayTypeNone)
        throw engine::ArgumentException("NativeArray2TsArray needs an array");
    JSObjectRef array = JSValueToObject(ctx, v, nullptr);
    JSStringRef lengthName = JSStringCreateWithUTF8CString("length");
    double n = JSValueToNumber(ctx, JSObjectGetProperty(ctx, array, lengthName, nullptr), nullptr);
    JSStringRelease(lengthName);
    auto count = static_cast<int32_t>(n > 0 ? n : 0);
    for (int32_t i = 0; i < count; ++i) {
        engine::ScriptValueRef element(o.Env()->Link(), JSObjectGetPropertyAtIndex(ctx, array, static_cast<unsigned>(i), nullptr));
        engine::CallScriptFunction<void>(setter, i, element);
    }
}
