#include "engine/script/BindingBuilder.h"

namespace engine::binding {

BindingMemberCallback Dispatch(std::string name, std::vector<Candidate> candidates, bool constructor) {
    if (candidates.size() == 1 && !candidates[0].rest) {
        auto invoke = std::move(candidates[0].invoke);
        return [invoke](CallInfo& ci) { invoke(ci, ci.argc); };
    }
    return [name = std::move(name), candidates = std::move(candidates), constructor](CallInfo& ci) {
        for (auto& c : candidates)
            if (c.rest && ci.argc >= c.count && c.accepts(ci)) return c.invoke(ci, ci.argc);
        for (auto& c : candidates)
            if (!c.rest && c.count == ci.argc && c.accepts(ci)) return c.invoke(ci, ci.argc);
        if (constructor)
            NativeBridge::RaiseScriptException(ci, "invalid arguments to " + (ci.type ? ci.type->fullName : std::string()) + " constructor");
        else
            NativeBridge::RaiseScriptException(ci, "invalid arguments to " + name);
    };
}

}  // namespace engine::binding
