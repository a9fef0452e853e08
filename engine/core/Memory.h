#pragma once
// Reclaiming unreferenced memory at once, where something collects: native objects are freed
// by their owners, but a script environment holds garbage until its collector runs. A script
// environment adds its collector while it lives. Main thread only.
#include <functional>

namespace engine::memory {

int AddCollector(std::function<void()> collect);
void RemoveCollector(int id);
// Runs every collector now, in the order added.
void CollectGarbage();

}  // namespace engine::memory
