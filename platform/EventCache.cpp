/*
 * Keeps texts per name in a hash map, with a list ordering the names by latest report. Each entry
 * stores its list position, so a repeated name moves to the front without a search.
 */
#include "platform/EventCache.h"

void EventCache::Add(const std::string& name, std::optional<std::string> text) {
    auto it = entries_.find(name);
    if (it == entries_.end()) {
        // With no names allowed, the eviction below would read the back of an empty list.
        if (limits_.names == 0) return;
        if (entries_.size() >= limits_.names) {
            // The map entry goes first, because its key is read from the list node that is removed
            // next. With a limit of 2, reporting A, B, A, C drops B.
            entries_.erase(recency_.back());
            recency_.pop_back();
        }
        recency_.push_front(name);
        it = entries_.emplace(name, Entry{{}, recency_.begin()}).first;
    } else {
        // Splicing moves the node itself, so the stored iterator stays valid.
        recency_.splice(recency_.begin(), recency_, it->second.recency);
    }
    Texts& texts = it->second.texts;
    texts.push_back(std::move(text));
    while (texts.size() > limits_.textsPerName) texts.pop_front();
}

const EventCache::Texts* EventCache::Find(const std::string& name) const {
    auto it = entries_.find(name);
    return it == entries_.end() ? nullptr : &it->second.texts;
}

void EventCache::Clear() {
    entries_.clear();
    recency_.clear();
}
