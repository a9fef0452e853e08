#pragma once
// A scene object: a name, a tag, a layer, an active flag, a Transform and components. Objects
// live in a scene (or, as the prototype tree of an ObjectTemplate, in none: such objects are
// never active in the hierarchy and their components' hooks never run).
// Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Exception.h"
#include "engine/core/EngineObject.h"
#include "engine/scene/SceneComponent.h"
#include "engine/scene/Transform.h"

namespace engine {

class Scene;

enum class SendMessageOptions { RequireReceiver, DontRequireReceiver };

class SceneObject : public EngineObject {
public:
    // A new active object at the root of the active scene, or under `parent` (in the parent's
    // scene or template).
    static std::shared_ptr<SceneObject> Create(std::string name = "New Game Object", Transform* parent = nullptr);
    ~SceneObject() override;

    std::shared_ptr<Transform> transform() const { return transform_; }
    Transform* transformPtr() const { return transform_.get(); }  // no reference taken
    // The scene it belongs to; null for template objects and destroyed ones.
    Scene* scene() const { return scene_; }

    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void SetLayer(int layer);  // 0..31, ArgumentException otherwise

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool value);

    // The layer-name table: 0 "Default", 1 "TransparentFX", 2 "Ignore Raycast", 4 "Water",
    // 5 "UI", 8 "HUD"; -1 / "" for unknown names and indices.
    static int NameToLayer(std::string_view name);
    static std::string LayerToName(int layer);
    static void SetLayerName(int layer, std::string name);

    // Searches every loaded scene, including the objects kept across loads. Only active
    // objects are found. A name with '/' is a path from a root ("UIRoot/Canvas").
    static std::shared_ptr<SceneObject> Find(std::string_view name);
    static std::shared_ptr<SceneObject> FindWithTag(std::string_view tag);
    static std::vector<std::shared_ptr<SceneObject>> FindGameObjectsWithTag(std::string_view tag);
    // Visits the objects of every loaded scene depth-first until `visit` returns false.
    static void VisitLoadedObjects(bool includeInactive, const std::function<bool(SceneObject&)>& visit);
    // Visits this object and its descendants depth-first until `visit` returns false.
    void VisitSubtree(bool includeInactive, const std::function<bool(SceneObject&)>& visit) const;

    // Components. AddComponent runs OnCreated (and OnEnabled) at once when the object is active.
    // Adding to a destroyed object raises InvalidOperationException, as does a second Transform.
    template <class T, class... Args>
    std::shared_ptr<T> AddComponent(Args&&... args);
    std::shared_ptr<SceneComponent> AddComponent(std::shared_ptr<SceneComponent> component);
    template <class T>
    std::shared_ptr<T> GetComponent() const;
    template <class T>
    std::vector<std::shared_ptr<T>> GetComponents() const;
    template <class T, class... Args>
    std::shared_ptr<T> GetOrAddComponent(Args&&... args);
    // This object first, then its descendants depth-first; inactive objects on request.
    template <class T>
    std::shared_ptr<T> GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<std::shared_ptr<T>> GetComponentsInChildren(bool includeInactive = false) const;
    // This object first, then its ancestors.
    template <class T>
    std::shared_ptr<T> GetComponentInParent(bool includeInactive = false) const;
    const std::vector<std::shared_ptr<SceneComponent>>& components() const { return components_; }
    // Grows with every component added to or taken from any object: a component found on an
    // object stays the one found until it moved.
    static uint64_t componentChanges();
    // The same lookups by a type record (ComponentTypeOf<T>(), as the script bindings hold it);
    // each matches the type and its subclasses. Adding needs a type with a default constructor
    // (ArgumentException otherwise).
    std::shared_ptr<SceneComponent> AddComponent(const ComponentTypeInfo& type);
    std::shared_ptr<SceneComponent> GetComponent(const ComponentTypeInfo& type) const;
    std::vector<std::shared_ptr<SceneComponent>> GetComponents(const ComponentTypeInfo& type) const;
    std::shared_ptr<SceneComponent> GetComponentInChildren(const ComponentTypeInfo& type, bool includeInactive = false) const;
    std::vector<std::shared_ptr<SceneComponent>> GetComponentsInChildren(const ComponentTypeInfo& type, bool includeInactive = false) const;

    // Calls the method registered under `name` on every component of this object (see
    // SceneComponent::RegisterMethod). Inactive objects receive nothing. With RequireReceiver,
    // no receiver logs an error.
    void SendMessage(std::string_view name, SendMessageOptions options = SendMessageOptions::RequireReceiver);
    void SendMessage(std::string_view name, const std::string& value, SendMessageOptions options = SendMessageOptions::RequireReceiver);
    void SendMessage(std::string_view name, int32_t value, SendMessageOptions options = SendMessageOptions::RequireReceiver);
    void SendMessage(std::string_view name, const MessageArg& arg, SendMessageOptions options);

    // Engine only: use Create.
    struct Key {
        explicit Key() = default;
    };
    SceneObject(Key, std::string name);

private:
    friend class World;
    friend class Transform;

    std::shared_ptr<Transform> transform_;
    std::vector<std::shared_ptr<SceneComponent>> components_;
    Scene* scene_ = nullptr;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool dying_ = false;  // being destroyed: its hooks are running
};

// The first component of type T on an active object of any loaded scene (inactive ones on
// request), or null.
template <class T>
std::shared_ptr<T> FindObjectOfType(bool includeInactive = false) {
    std::shared_ptr<T> found;
    SceneObject::VisitLoadedObjects(includeInactive, [&](SceneObject& o) {
        found = o.GetComponent<T>();
        return !found;
    });
    return found;
}

template <class T>
std::vector<std::shared_ptr<T>> FindObjectsOfType(bool includeInactive = false) {
    std::vector<std::shared_ptr<T>> all;
    SceneObject::VisitLoadedObjects(includeInactive, [&](SceneObject& o) {
        for (auto& c : o.components())
            if (auto p = std::dynamic_pointer_cast<T>(c)) all.push_back(std::move(p));
        return true;
    });
    return all;
}

template <class T, class... Args>
std::shared_ptr<T> SceneObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<SceneComponent, T>, "components derive from SceneComponent");
    static_assert(!std::is_same_v<T, Transform>, "every scene object already has its Transform");
    auto c = std::make_shared<T>(std::forward<Args>(args)...);
    c->SetComponentType(ComponentTypeOf<T>());
    AddComponent(std::static_pointer_cast<SceneComponent>(c));
    return c;
}

template <class T>
std::shared_ptr<T> SceneObject::GetComponent() const {
    for (auto& c : components_)
        if (auto p = std::dynamic_pointer_cast<T>(c)) return p;
    return nullptr;
}

template <class T>
std::vector<std::shared_ptr<T>> SceneObject::GetComponents() const {
    std::vector<std::shared_ptr<T>> out;
    for (auto& c : components_)
        if (auto p = std::dynamic_pointer_cast<T>(c)) out.push_back(std::move(p));
    return out;
}

template <class T, class... Args>
std::shared_ptr<T> SceneObject::GetOrAddComponent(Args&&... args) {
    if (auto c = GetComponent<T>()) return c;
    return AddComponent<T>(std::forward<Args>(args)...);
}

template <class T>
std::shared_ptr<T> SceneObject::GetComponentInChildren(bool includeInactive) const {
    std::shared_ptr<T> found;
    VisitSubtree(includeInactive, [&](SceneObject& o) {
        found = o.GetComponent<T>();
        return !found;
    });
    return found;
}

template <class T>
std::vector<std::shared_ptr<T>> SceneObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<std::shared_ptr<T>> all;
    VisitSubtree(includeInactive, [&](SceneObject& o) {
        for (auto& c : o.components_)
            if (auto p = std::dynamic_pointer_cast<T>(c)) all.push_back(std::move(p));
        return true;
    });
    return all;
}

template <class T>
std::shared_ptr<T> SceneObject::GetComponentInParent(bool includeInactive) const {
    for (Transform* t = transform_.get(); t; t = t->parentPtr()) {
        SceneObject* o = t->sceneObject();
        if (!o || (!includeInactive && !o->activeInHierarchy_)) continue;
        if (auto c = o->GetComponent<T>()) return c;
    }
    return nullptr;
}

template <class T>
std::shared_ptr<T> SceneComponent::GetComponent() const {
    return owner_ ? owner_->GetComponent<T>() : nullptr;
}
template <class T>
std::shared_ptr<T> SceneComponent::GetComponentInChildren(bool includeInactive) const {
    return owner_ ? owner_->GetComponentInChildren<T>(includeInactive) : nullptr;
}
template <class T>
std::vector<std::shared_ptr<T>> SceneComponent::GetComponentsInChildren(bool includeInactive) const {
    return owner_ ? owner_->GetComponentsInChildren<T>(includeInactive) : std::vector<std::shared_ptr<T>>{};
}
template <class T>
std::shared_ptr<T> SceneComponent::GetComponentInParent(bool includeInactive) const {
    return owner_ ? owner_->GetComponentInParent<T>(includeInactive) : nullptr;
}

}  // namespace engine
