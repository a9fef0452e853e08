#pragma once
// An event with an ordered listener list, raised with no argument or typed arguments (button
// clicks, toggle changes, widget events). An engine object, held by reference: a control's
// event property may hold none, and events of their own derive from it. Listeners may add or
// remove listeners while the event is raised; those changes take effect from the next raise.
// Main thread only.
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

template <class... Args>
class ListenerEvent : public Object {
public:
    using Listener = std::function<void(Args...)>;

    // Returns an id for RemoveListener. `tag` names the listener for RemoveListenerIf (the
    // script binding keeps the script function there).
    int AddListener(Listener listener, std::shared_ptr<void> tag = nullptr) {
        listeners_.push_back({++nextId_, std::move(listener), std::move(tag)});
        return nextId_;
    }
    void RemoveListener(int id) {
        std::erase_if(listeners_, [id](auto& l) { return l.id == id; });
    }
    template <class Pred>
    void RemoveListenerIf(Pred byTag) {
        std::erase_if(listeners_, [&](auto& l) { return l.tag && byTag(l.tag.get()); });
    }
    void RemoveAllListeners() { listeners_.clear(); }
    int GetListenerCount() const { return static_cast<int>(listeners_.size()); }

    void Invoke(Args... args) {
        auto snapshot = listeners_;
        for (auto& l : snapshot)
            if (l.fn) l.fn(args...);
    }

private:
    struct Entry {
        int id;
        Listener fn;
        std::shared_ptr<void> tag;
    };
    std::vector<Entry> listeners_;
    int nextId_ = 0;
};

}  // namespace engine
