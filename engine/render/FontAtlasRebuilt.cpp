/*
 * Delivers the atlas notification to its subscribers and keeps events from nesting. The event and
 * the subscriptions share a state that holds the slots, the raise depth and a queue of fonts. A
 * raise from inside a handler only queues its font, and the outermost raise works through the
 * queue once its own handlers have run.
 */
#include <algorithm>
#include <exception>

#include "engine/core/Log.h"
#include "engine/render/Font.h"

namespace engine {

struct Font::AtlasRebuiltEvent::Subscription::Slot {
    Handler handler;
    bool live = true;
};

struct Font::AtlasRebuiltEvent::State {
    std::vector<std::shared_ptr<Subscription::Slot>> slots;
    int raising = 0;
    std::vector<std::weak_ptr<Font>> deferred;  // fonts whose coordinates moved during a raise
};

Font::AtlasRebuiltEvent::AtlasRebuiltEvent() : state_(std::make_shared<State>()) {}

Font::AtlasRebuiltEvent& Font::AtlasRebuilt() {
    static AtlasRebuiltEvent event;
    return event;
}

Font::AtlasRebuiltEvent::Subscription& Font::AtlasRebuiltEvent::Subscription::operator=(Subscription&& o) noexcept {
    if (this != &o) {
        // Ends the subscription held so far before taking over the other one, whose pointers are
        // left null by the move.
        Reset();
        state_ = std::move(o.state_);
        slot_ = std::move(o.slot_);
    }
    return *this;
}

void Font::AtlasRebuiltEvent::Subscription::Reset() {
    if (!slot_) return;
    // A raise in progress runs over its own copy of the slots, so removal from the list alone
    // would not stop it from calling this handler.
    slot_->live = false;
    if (auto state = state_.lock()) std::erase(state->slots, slot_);
    slot_.reset();
    state_.reset();
}

bool Font::AtlasRebuiltEvent::Subscription::active() const {
    return slot_ && !state_.expired();
}

Font::AtlasRebuiltEvent::Subscription Font::AtlasRebuiltEvent::Subscribe(Handler handler) {
    Subscription sub;
    sub.slot_ = std::make_shared<Subscription::Slot>();
    sub.slot_->handler = std::move(handler);
    // Held weakly, so a subscription does not keep the event's state alive.
    sub.state_ = state_;
    state_->slots.push_back(sub.slot_);
    return sub;
}

bool Font::AtlasRebuiltEvent::raising() const {
    return state_->raising > 0;
}

void Font::AtlasRebuiltEvent::Raise(const std::shared_ptr<Font>& font) {
    State& s = *state_;
    if (s.raising > 0) {
        // A font waits in the queue once however often it moved: requests on A, B and A during a
        // raise queue A and B.
        bool queued = std::any_of(s.deferred.begin(), s.deferred.end(), [&](const auto& w) { return w.lock() == font; });
        if (!queued) s.deferred.push_back(font);
        return;
    }
    struct Depth {
        int& n;
        explicit Depth(int& v) : n(v) { ++n; }
        // The destructor lowers the count even when an exception leaves Raise, so later events are
        // not queued forever.
        ~Depth() { --n; }
    } depth(s.raising);
    RaiseOnce(font);
    while (!s.deferred.empty()) {
        auto next = s.deferred.front().lock();
        // Removed before its handlers run, so that they can queue the same font again. The count
        // is still above zero here, and such fonts join the end of the queue.
        s.deferred.erase(s.deferred.begin());
        if (next) RaiseOnce(next);
    }
}

void Font::AtlasRebuiltEvent::RaiseOnce(const std::shared_ptr<Font>& font) {
    // A handler may subscribe or unsubscribe others: run over a copy, skipping slots gone since.
    auto slots = state_->slots;
    // The copied pointers also keep a slot's handler alive while it unsubscribes itself.
    for (const auto& slot : slots) {
        if (!slot->live) continue;
        try {
            slot->handler(font);
        } catch (const std::exception& e) {
            log::Exception(e, "font atlas rebuilt");
        }
    }
}

}  // namespace engine
