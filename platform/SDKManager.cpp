#include "platform/SDKManager.h"

namespace {
int& Count() {
    static int count = 0;
    return count;
}
}  // namespace

void SDKManager::Init(const std::shared_ptr<engine::SceneObject>&) { ++Count(); }

int SDKManager::InitCount() { return Count(); }
