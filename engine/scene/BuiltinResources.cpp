/*
 * Gives static access to one name-to-object map held by the world, so all callers share the same
 * registry.
 */
#include "engine/scene/BuiltinResources.h"

#include "engine/scene/World.h"

namespace engine {

void BuiltinResources::Register(std::string name, std::shared_ptr<Object> resource) {
    // Registering a name again replaces the earlier resource.
    TheWorld().builtins[std::move(name)] = std::move(resource);
}

void BuiltinResources::Unregister(std::string_view name) {
    auto& b = TheWorld().builtins;
    // An unknown name is ignored.
    if (auto it = b.find(name); it != b.end()) b.erase(it);
}

void BuiltinResources::Clear() { TheWorld().builtins.clear(); }

std::shared_ptr<Object> BuiltinResources::Load(std::string_view name) {
    auto& b = TheWorld().builtins;
    auto it = b.find(name);
    return it == b.end() ? nullptr : it->second;
}

}  // namespace engine
