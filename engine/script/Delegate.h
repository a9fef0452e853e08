#pragma once
// A callback value: a native callable or a script function. Call it like a function
// (`if (d) d(args...)`); a script error raised by the function is thrown as ScriptException.
// After its environment was disposed a script-held delegate is inert: a call that returns
// nothing does nothing, one that must return a value throws ObjectDisposedException.
// Scripts pass functions where a Delegate parameter or field is expected, and read script-held
// delegates back as the same function.
#include <functional>
#include <type_traits>
#include <utility>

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

template <class Sig>
class Delegate;

template <class R, class... A>
class Delegate<R(A...)> {
public:
    Delegate() = default;
    Delegate(std::nullptr_t) {}
    template <class F>
        requires(!std::is_same_v<std::decay_t<F>, Delegate> && std::is_invocable_r_v<R, F&, A...>)
    Delegate(F f) : native_(std::move(f)) {}
    static Delegate FromScript(ScriptFunctionRef f) {
        Delegate d;
        d.script_ = std::move(f);
        return d;
    }

    explicit operator bool() const { return native_ || script_; }
    R operator()(A... a) const {
        if (native_) return native_(std::forward<A>(a)...);  // by-value arguments move on
        if (script_) return CallScriptFunction<R>(script_, a...);
        throw NullReferenceException("the callback is not set");
    }
    // The script function behind the delegate; empty for native ones.
    const ScriptFunctionRef& Script() const { return script_; }
    const std::function<R(A...)>& Native() const { return native_; }
    // Same script function, for removing handlers by identity.
    bool SameAs(const Delegate& other) const { return script_.SameAs(other.script_); }

private:
    std::function<R(A...)> native_;
    ScriptFunctionRef script_;
};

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

}  // namespace engine
