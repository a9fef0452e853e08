/*
 * Keeps a numbered list of callbacks and runs them in order on request.
 */
#include "engine/core/Memory.h"

#include <utility>
#include <vector>

namespace engine::memory {

namespace {
struct Collectors {
    std::vector<std::pair<int, std::function<void()>>> list;
    int nextId = 1;
};
Collectors& Table() {
    static Collectors table;
    return table;
}
}  // namespace

int AddCollector(std::function<void()> collect) {
    auto& t = Table();
    int id = t.nextId++;
    t.list.emplace_back(id, std::move(collect));
    return id;
}

void RemoveCollector(int id) { std::erase_if(Table().list, [id](auto& c) { return c.first == id; }); }

void CollectGarbage() {
    // The copy fixes this run: a collector removed meanwhile is still called, and one added waits
    // for the next run.
    auto list = Table().list;  // a collector may add or remove collectors
    for (auto& [id, collect] : list) collect();
}

}  // namespace engine::memory
