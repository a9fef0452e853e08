#pragma once
// A callback field with a handler list: assignment replaces the list with one handler (or
// empties it), += appends. Calling runs the handlers in order over a copy of the list, so a
// handler may change the list while it runs. Scripts read and write the field as one function
// (the conversions are in ScriptCall.h).
#include <cstddef>
#include <vector>

#include "engine/script/Delegate.h"

namespace engine {

template <class Sig>
class CallbackList;

template <class... A>
class CallbackList<void(A...)> {
public:
    using Handler = Delegate<void(A...)>;

    CallbackList() = default;
    CallbackList(Handler h) { *this = std::move(h); }
    CallbackList& operator=(Handler h) {
        handlers_.clear();
        if (h) handlers_.push_back(std::move(h));
        return *this;
    }
    CallbackList& operator=(std::nullptr_t) {
        handlers_.clear();
        return *this;
    }
    CallbackList& operator+=(Handler h) {
        if (h) handlers_.push_back(std::move(h));
        return *this;
    }
    // Removes the handlers that are the same script function as h.
    CallbackList& operator-=(const Handler& h) {
        std::erase_if(handlers_, [&](const Handler& x) { return x.SameAs(h); });
        return *this;
    }

    explicit operator bool() const { return !handlers_.empty(); }
    size_t size() const { return handlers_.size(); }
    void Clear() { handlers_.clear(); }
    const std::vector<Handler>& Handlers() const { return handlers_; }

    void operator()(A... a) const {
        auto copy = handlers_;
        for (auto& h : copy) h(a...);
    }

private:
    std::vector<Handler> handlers_;
};

}  // namespace engine
