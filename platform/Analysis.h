#pragma once
// The analytics facade: events stay in memory, grouped by name; nothing is sent anywhere.
// Main thread only.
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Object.h"
#include "platform/EventCache.h"
#include "platform/ObjectMap.h"

class Analysis : public engine::Object {
public:
    void Init() {}

    // A new, empty map on every call.
    static std::shared_ptr<ObjectMap> GetMap() { return std::make_shared<ObjectMap>(); }
    // An absent name raises ArgumentNullException and records nothing.
    static void SendEvent(const std::optional<std::string>& eventName, const std::optional<std::string>& jsonpara);
    static void SetUser(const std::optional<std::string>&) {}

    // The recorded events, created empty on first use and dropped by the frame driver's reset.
    static EventCache& cacheevent();
};
