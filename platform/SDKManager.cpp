/*
 * Counts the calls of Init in a ResetSlot, which InitCount reads back.
 */
#include "platform/SDKManager.h"

#include "engine/scene/ResetSlot.h"

namespace {
int& Count() {
    static engine::ResetSlot<int> count;
    return *count;
}
}  // namespace

void SDKManager::Init(const std::shared_ptr<engine::SceneObject>&) { ++Count(); }

int SDKManager::InitCount() { return Count(); }
