#pragma once
// Functions the JavaScriptCore library exports without declaring them in its installed headers.
// They are stable exports of this library; keep their use inside engine/script.
#include <JavaScriptCore/JavaScript.h>

extern "C" {
typedef struct OpaqueJSWeakObjectMap* JSWeakObjectMapRef;
typedef void (*JSWeakMapDestroyedCallback)(JSWeakObjectMapRef map, void* data);

JS_EXPORT JSWeakObjectMapRef JSWeakObjectMapCreate(JSContextRef ctx, void* data, JSWeakMapDestroyedCallback destructor);
JS_EXPORT void JSWeakObjectMapSet(JSContextRef ctx, JSWeakObjectMapRef map, void* key, JSObjectRef object);
JS_EXPORT JSObjectRef JSWeakObjectMapGet(JSContextRef ctx, JSWeakObjectMapRef map, void* key);
JS_EXPORT void JSWeakObjectMapRemove(JSContextRef ctx, JSWeakObjectMapRef map, void* key);

// Forces a full collection; JSGarbageCollect is only a hint.
JS_EXPORT void JSSynchronousGarbageCollectForDebugging(JSContextRef ctx);

JS_EXPORT void JSGlobalContextSetUnhandledRejectionCallback(JSGlobalContextRef ctx, JSObjectRef function, JSValueRef* exception);

// The API lock is recursive; holding it across a callback body makes every API call inside cheap.
JS_EXPORT void JSLock(JSContextRef ctx);
JS_EXPORT void JSUnlock(JSContextRef ctx);
}

namespace engine::jsc {

// Holds the API lock for a scope.
class ApiLock {
public:
    explicit ApiLock(JSContextRef ctx) : ctx_(ctx) { JSLock(ctx_); }
    ~ApiLock() { JSUnlock(ctx_); }
    ApiLock(const ApiLock&) = delete;
    ApiLock& operator=(const ApiLock&) = delete;

private:
    JSContextRef ctx_;
};

}  // namespace engine::jsc
