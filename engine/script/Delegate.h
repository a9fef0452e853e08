#pragma once
// A callback value: a native callable or a script function. Call it like a function
// (`if (d) d(args...)`); a script error raised by the function is thrown as ScriptException.
// After its environment was disposed a script-held delegate is inert: a call that returns
// nothing does nothing, one that must return a value throws ObjectDisposedException.
// Scripts pass functions where a Delegate parameter or field is expected, and read script-held
// delegates back as the same function.
//
// This header holds only an opaque reference to a script function: the conversion of the
// arguments is compiled where a script function becomes a delegate (FromScript, in
// ScriptCall.h, which the binding layer includes), and the delegate keeps a pointer to it.
#include <functional>
#include <type_traits>
#include <utility>

#include "engine/core/Exception.h"
#include "engine/script/ScriptRefs.h"

namespace engine {

template <class Sig>
class Delegate;

template <class R, class... A>
class Delegate<R(A...)> {
public:
    // Calls a script function with the delegate's arguments converted.
    using ScriptCaller = R (*)(const ScriptFunctionRef&, const A&...);

    Delegate() = default;
    Delegate(std::nullptr_t) {}
    template <class F>
        requires(!std::is_same_v<std::decay_t<F>, Delegate> && std::is_invocable_r_v<R, F&, A...>)
    Delegate(F f) : native_(std::move(f)) {}
    // Defined in ScriptCall.h.
    static Delegate FromScript(ScriptFunctionRef f);

    explicit operator bool() const { return native_ || script_; }
    R operator()(A... a) const {
        if (native_) return native_(std::forward<A>(a)...);  // by-value arguments move on
        if (script_) return caller_(script_, a...);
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
    ScriptCaller caller_ = nullptr;
};

}  // namespace engine
