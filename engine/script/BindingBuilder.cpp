/*
 * Builds the callback that scripts reach for a bound member or constructor. Dispatch captures the
 * candidate signatures, and at each call the first one that fits the arguments is invoked.
 * Arguments that fit none, or that a conversion refuses, end in the same script exception.
 */
#include "engine/script/BindingBuilder.h"

namespace engine::binding {

namespace {

// Constructors are reported by the type's full name and ignore the name argument, which is why
// RaiseConstructorArguments can pass an empty one.
void RaiseInvalidArguments(CallInfo& ci, const std::string& name, bool constructor) {
    if (constructor)
        NativeBridge::RaiseScriptException(ci, "invalid arguments to " + (ci.type ? ci.type->fullName : std::string()) + " constructor");
    else
        NativeBridge::RaiseScriptException(ci, "invalid arguments to " + name);
}

// An argument that cannot be read as text, or that its conversion refuses, fails like an
// argument no signature takes.
void Call(const Candidate& c, CallInfo& ci, const std::string& name, bool constructor) {
    try {
        c.invoke(ci, ci.argc);
    } catch (const TextArgumentException&) {
        RaiseInvalidArguments(ci, name, constructor);
    } catch (const InvalidArgumentsException&) {
        RaiseInvalidArguments(ci, name, constructor);
    }
}

}  // namespace

void RaiseConstructorArguments(CallInfo& ci) { RaiseInvalidArguments(ci, {}, true); }

BindingMemberCallback Dispatch(std::string name, std::vector<Candidate> candidates, bool constructor) {
    // A lone signature skips the count and accepts tests, so wrong arguments come to light only
    // when its invoke throws.
    if (candidates.size() == 1 && !candidates[0].rest)
        return [name = std::move(name), c = std::move(candidates[0]), constructor](CallInfo& ci) { Call(c, ci, name, constructor); };
    // Candidates with rest parameters are tried before exact counts, each group in list order.
    // With two arguments, an accepting rest candidate of count 1 wins over a plain one of count 2.
    return [name = std::move(name), candidates = std::move(candidates), constructor](CallInfo& ci) {
        for (auto& c : candidates)
            if (c.rest && ci.argc >= c.count && c.accepts(ci)) return Call(c, ci, name, constructor);
        for (auto& c : candidates)
            if (!c.rest && c.count == ci.argc && c.accepts(ci)) return Call(c, ci, name, constructor);
        RaiseInvalidArguments(ci, name, constructor);
    };
}

}  // namespace engine::binding
