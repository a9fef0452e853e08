#pragma once
// Reported analytics events, grouped by name in the order reported. Bounded: each name keeps
// its latest texts, and past the name limit the name reported least recently is dropped.
// Main thread only.
#include <cstddef>
#include <deque>
#include <list>
#include <optional>
#include <string>
#include <unordered_map>

struct EventCacheLimits {
    size_t textsPerName = 1000;
    size_t names = 1000;
};

class EventCache {
public:
    using Texts = std::deque<std::optional<std::string>>;

    explicit EventCache(EventCacheLimits limits = {}) : limits_(limits) {}

    void Add(const std::string& name, std::optional<std::string> text);
    // Null when the name has no entry.
    const Texts* Find(const std::string& name) const;
    size_t NameCount() const { return entries_.size(); }
    void Clear();

private:
    struct Entry {
        Texts texts;
        std::list<std::string>::iterator recency;
    };
    EventCacheLimits limits_;
    std::list<std::string> recency_;  // most recently reported first
    std::unordered_map<std::string, Entry> entries_;
};
