#pragma once
// Calls across the bridge in both directions: native code calling a script function with
// converted arguments, and script functions made from native callables. Also how delegates and
// callback lists cross as script functions. Binding-layer sources include this (through
// BindingBuilder.h); system headers hold delegates through Delegate.h alone.
#include <memory>
#include <tuple>
#include <type_traits>
#include <utility>

#include "engine/script/CallbackList.h"
#include "engine/script/Delegate.h"
#include "engine/script/JscExtras.h"
#include "engine/script/ScriptTraits.h"

namespace engine {

// Calls a script function with native arguments.
template <class R, class... A>
R CallScriptFunction(const ScriptFunctionRef& f, const A&... a) {
    if (!f.IsAlive()) {
        if constexpr (std::is_void_v<R>) return;
        else throw ObjectDisposedException("a script callback was called after its environment was disposed");
    }
    JSContextRef ctx = f.Context();
    ScriptEnv& env = *f.Env();
    jsc::ApiLock lock(ctx);
    JSValueRef argv[sizeof...(A) + 1] = {ToScriptValue(ctx, env, a)..., nullptr};
    JSValueRef exc = nullptr;
    JSValueRef r = JSObjectCallAsFunction(ctx, f.Object(), nullptr, sizeof...(A), argv, &exc);
    if (exc) throw env.ToScriptException(ctx, exc);
    if constexpr (!std::is_void_v<R>) return ScriptTraitsOf<R>::Get(ctx, env, r);
}

template <class R, class... A>
Delegate<R(A...)> Delegate<R(A...)>::FromScript(ScriptFunctionRef f) {
    Delegate d;
    d.script_ = std::move(f);
    d.caller_ = &CallScriptFunction<R, A...>;
    return d;
}

// Makes a script function object that calls a native callable with converted arguments.
template <class R, class... A, class F>
JSObjectRef MakeScriptFunction(JSContextRef ctx, ScriptEnv& env, F f) {
    auto box = std::make_unique<FunctionBox>();
    box->env = &env;
    box->callback = [f = std::move(f)](CallInfo& ci) {
        [[maybe_unused]] size_t i = 0;
        auto call = [&](auto&&... args) -> decltype(auto) { return f(std::forward<decltype(args)>(args)...); };
        // Arguments are converted left to right.
        auto args = std::tuple<std::remove_cvref_t<A>...>{[&] {
            ArgReader r(ci, i++);
            return GetArg<std::remove_cvref_t<A>>(r);
        }()...};
        if constexpr (std::is_void_v<R>) std::apply(call, args);
        else ci.result = ToScriptValue(ci.ctx, *ci.env, std::apply(call, args));
    };
    return env.Objects().MakeFunction(ctx, std::move(box));
}

template <class R, class... A>
struct ScriptTraits<Delegate<R(A...)>> {
    static constexpr int32_t mask = ScriptValueKind::NullOrUndefined | ScriptValueKind::NativeObject | ScriptValueKind::Function;
    static bool Test(const NativeBox&) { return false; }  // delegates never travel as native objects
    static Delegate<R(A...)> Get(JSContextRef ctx, ScriptEnv& env, JSValueRef v) {
        if (!JSValueIsObject(ctx, v) || !JSObjectIsFunction(ctx, convert::AsObject(v))) return {};
        return Delegate<R(A...)>::FromScript(ScriptFunctionRef(env.Link(), v));
    }
    static JSValueRef ToScript(JSContextRef ctx, ScriptEnv& env, const Delegate<R(A...)>& d) {
        if (d.Script()) return ScriptTraits<ScriptFunctionRef>::ToScript(ctx, env, d.Script());
        if (!d) return JSValueMakeNull(ctx);
        return MakeScriptFunction<R, A...>(ctx, env, d.Native());
    }
};

template <class... A>
struct ScriptTraits<CallbackList<void(A...)>> {
    using List = CallbackList<void(A...)>;
    using H = typename List::Handler;
    static constexpr int32_t mask = ScriptTraits<H>::mask;
    static bool Test(const NativeBox&) { return false; }
    static List Get(JSContextRef ctx, ScriptEnv& env, JSValueRef v) { return List(ScriptTraits<H>::Get(ctx, env, v)); }
    static JSValueRef ToScript(JSContextRef ctx, ScriptEnv& env, const List& l) {
        if (l.size() == 0) return JSValueMakeNull(ctx);
        if (l.size() == 1) return ScriptTraits<H>::ToScript(ctx, env, l.Handlers()[0]);
        return MakeScriptFunction<void, A...>(ctx, env, [l](A... a) { l(a...); });
    }
};

}  // namespace engine
