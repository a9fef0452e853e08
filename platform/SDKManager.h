#pragma once
// Entry point of the platform services (analytics, publisher SDK, advertising). The services
// themselves are not part of this shell yet; Init records that the UI root started them.
#include <memory>

namespace engine {
class SceneObject;
}

class SDKManager {
public:
    static void Init(const std::shared_ptr<engine::SceneObject>& owner);
    static int InitCount();  // how many times Init ran in this process
};
