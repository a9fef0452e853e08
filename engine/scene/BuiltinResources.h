#pragma once
// Built-in resources by name: templates and other objects that ship with the player rather
// than in a bundle. The runner and tests register them; the registry outlives Player::Reset.
// Main thread only.
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Object.h"

namespace engine {

class BuiltinResources {
public:
    static void Register(std::string name, std::shared_ptr<Object> resource);
    static void Unregister(std::string_view name);
    static void Clear();
    // Null when nothing of that name (or of that type) is registered.
    static std::shared_ptr<Object> Load(std::string_view name);
    template <class T>
    static std::shared_ptr<T> Load(std::string_view name) {
        return std::dynamic_pointer_cast<T>(Load(name));
    }
};

}  // namespace engine
