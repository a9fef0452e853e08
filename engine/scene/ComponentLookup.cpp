// Component lookups by a type record: the form scripts use, where the type is a value.
#include "engine/core/Exception.h"
#include "engine/scene/SceneObject.h"

namespace engine {

std::shared_ptr<SceneComponent> SceneObject::AddComponent(const ComponentTypeInfo& type) {
    // The record's `make` stays null for a type that cannot be default-constructed, so it is
    // tested before the call.
    if (!type.make) throw ArgumentException("this component type has no default constructor");
    auto c = type.make();
    // The record is attached first, so the component already carries its type when the other
    // overload adds it to the object.
    c->SetComponentType(&type);
    return AddComponent(std::move(c));
}

// Returns the first match in list order. A component of a derived type matches too, so asking for
// a base type can return any of its subclasses.
std::shared_ptr<SceneComponent> SceneObject::GetComponent(const ComponentTypeInfo& type) const {
    for (auto& c : components_)
        if (type.isInstance(*c)) return c;
    return nullptr;
}

std::vector<std::shared_ptr<SceneComponent>> SceneObject::GetComponents(const ComponentTypeInfo& type) const {
    std::vector<std::shared_ptr<SceneComponent>> out;
    for (auto& c : components_)
        if (type.isInstance(*c)) out.push_back(c);
    return out;
}

std::shared_ptr<SceneComponent> SceneObject::GetComponentInChildren(const ComponentTypeInfo& type, bool includeInactive) const {
    std::shared_ptr<SceneComponent> found;
    VisitSubtree(includeInactive, [&](SceneObject& o) {
        // The visitor's result says whether to go on: the walk stops at the first object with a
        // match, so a later object cannot overwrite `found` with null.
        found = o.GetComponent(type);
        return !found;
    });
    return found;
}

std::vector<std::shared_ptr<SceneComponent>> SceneObject::GetComponentsInChildren(const ComponentTypeInfo& type,
                                                                                  bool includeInactive) const {
    std::vector<std::shared_ptr<SceneComponent>> all;
    VisitSubtree(includeInactive, [&](SceneObject& o) {
        // Takes every match on an object, not just the first, and the constant true below keeps
        // the walk going through the whole subtree.
        for (auto& c : o.components_)
            if (type.isInstance(*c)) all.push_back(c);
        return true;
    });
    return all;
}

}  // namespace engine
