#pragma once
// Base of every component on a scene object. The engine calls the hooks, named by when they
// run:
//   OnCreated      once, when the component is added to an active object (or, on an inactive
//                  one, when the object first becomes active)
//   OnEnabled      each time it becomes enabled on an active object
//   OnStarted      once, before its first frame
//   OnPhysicsStep  every fixed physics step        OnFrame every frame
//   OnLateFrame    after every frame's work        OnDisabled when it stops being active/enabled
//   OnDestroyed    when destroyed (only if OnCreated ran)   OnAppQuit at application quit
//   OnColliderPressed / OnColliderReleased   pointer pressed / released on the object's collider
// and the pointer hooks the UI event system sends (engine/ui/UIInputModule.h says when):
//   OnPointerEntered / OnPointerLeft       the pointer came over / left the object
//   OnPointerPressed / OnPointerReleased   pressed on it / the release of that press
//   OnPointerClicked                       released over the object it pressed
//   OnDragArmed / OnDragBegan / OnDragged / OnDragEnded   a press that may drag; the drag
//   OnScrolled                             the wheel turned over it
// An exception escaping a hook is logged with its stack and the frame goes on.
//
// Keep hook overrides public: the engine detects at AddComponent<T> which of OnFrame,
// OnLateFrame and OnPhysicsStep a type overrides and visits only those components each frame.
//
// Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/EngineObject.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/ResumableRoutine.h"

namespace engine {

class CloneMap;
class SceneObject;
class Transform;
class UIPointerEvent;
class World;

// The argument of a message sent by name: none, a text or a 32-bit integer.
using MessageArg = std::variant<std::monostate, std::string, int32_t>;

class SceneComponent : public EngineObject {
public:
    SceneComponent() = default;
    ~SceneComponent() override;

    // The owner; null once the component has left its object (destroyed and released).
    std::shared_ptr<SceneObject> gameObject() const;
    std::shared_ptr<Transform> transform() const;
    SceneObject* sceneObject() const { return owner_; }  // no reference taken

    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    // Enabled, on an object that is active in the hierarchy.
    bool isActiveAndEnabled() const { return live_; }
    const std::string& tag() const;
    bool CompareTag(std::string_view t) const;

    // Shorthands for the same calls on the owner (defined in SceneObject.h; include it).
    template <class T>
    std::shared_ptr<T> GetComponent() const;
    template <class T>
    std::shared_ptr<T> GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<std::shared_ptr<T>> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    std::shared_ptr<T> GetComponentInParent(bool includeInactive = false) const;

    // Hooks (see the top of this file).
    virtual void OnCreated() {}
    virtual void OnEnabled() {}
    virtual void OnStarted() {}
    virtual void OnFrame() {}
    virtual void OnLateFrame() {}
    virtual void OnPhysicsStep() {}
    virtual void OnDisabled() {}
    virtual void OnDestroyed() {}
    virtual void OnAppQuit() {}
    virtual void OnColliderPressed() {}
    virtual void OnColliderReleased() {}
    virtual void OnPointerEntered(const std::shared_ptr<UIPointerEvent>& eventData) { (void)eventData; }
    virtual void OnPointerLeft(const std::shared_ptr<UIPointerEvent>& eventData) { (void)eventData; }
    virtual void OnPointerPressed(const std::shared_ptr<UIPointerEvent>& eventData) { (void)eventData; }
    virtual void OnPointerReleased(const std::shared_ptr<UIPointerEvent>& eventData) { (void)eventData; }
    virtual void OnPointerClicked(const std::shared_ptr<UIPointerEvent>& eventData) { (void)eventData; }
    virtual void OnDragArmed(const std::shared_ptr<UIPointerEvent>& eventData) { (void)eventData; }
    virtual void OnDragBegan(const std::shared_ptr<UIPointerEvent>& eventData) { (void)eventData; }
    virtual void OnDragged(const std::shared_ptr<UIPointerEvent>& eventData) { (void)eventData; }
    virtual void OnDragEnded(const std::shared_ptr<UIPointerEvent>& eventData) { (void)eventData; }
    virtual void OnScrolled(const std::shared_ptr<UIPointerEvent>& eventData) { (void)eventData; }

    // Cloning (object templates, Instantiate): CreateClone makes a fresh instance of the same
    // type (its default constructor), then CopyFieldsTo lets a component copy its own state
    // into the clone. The default copies nothing; `enabled` is copied by the engine.
    virtual std::shared_ptr<SceneComponent> CreateClone() const;
    virtual void CopyFieldsTo(SceneComponent& clone) const { (void)clone; }
    // After the whole tree is cloned: point references to objects of the tree at their clones.
    virtual void RemapClonedReferences(const CloneMap& map) { (void)map; }

    // Methods by name, reached by SceneObject::SendMessage and by Invoke. A method takes no
    // argument, a text or a 32-bit integer. A parameterless method accepts any message.
    template <class C>
    void RegisterMethod(std::string name, void (C::*method)());
    template <class C>
    void RegisterMethod(std::string name, void (C::*method)(int32_t));
    template <class C>
    void RegisterMethod(std::string name, void (C::*method)(const std::string&));
    enum class ArgKind { None, Text, Int };
    void RegisterMethod(std::string name, ArgKind kind, std::function<void(const MessageArg&)> fn);
    bool HasMethod(std::string_view name) const;
    // Calls the method; false when none of that name is registered or it does not take `arg`.
    bool CallMethod(std::string_view name, const MessageArg& arg = {});

    // Delayed calls of registered parameterless methods, in scaled game time. They run in the
    // frame's delayed-call phase, also while the component is disabled, and end with it.
    void Invoke(const std::string& methodName, float seconds);
    void InvokeRepeating(const std::string& methodName, float seconds, float rate);  // rate > 0
    void CancelInvoke();
    void CancelInvoke(const std::string& methodName);
    bool IsInvoking() const;
    bool IsInvoking(const std::string& methodName) const;

    // Routines (see ResumableRoutine.h). Starting one on an inactive object logs an error and
    // returns an empty handle.
    RoutineHandle StartRoutine(ResumableRoutine routine);
    void StopRoutine(RoutineHandle routine);
    void StopAllRoutines();

    // Engine only: the type record set by AddComponent<T>.
    const ComponentTypeInfo* componentType() const { return type_; }
    void SetComponentType(const ComponentTypeInfo* t) { type_ = t; }

private:
    friend class SceneObject;
    friend class World;
    friend class ComponentList;

    struct Method {
        std::string name;
        ArgKind kind;
        std::function<void(const MessageArg&)> fn;
    };

    SceneObject* owner_ = nullptr;
    const ComponentTypeInfo* type_ = nullptr;
    bool enabled_ = true;
    bool created_ = false;  // OnCreated ran
    bool started_ = false;  // OnStarted ran
    bool live_ = false;     // active and enabled: OnEnabled ran, in the frame lists
    int32_t slots_[4] = {-1, -1, -1, -1};  // positions in the frame driver's lists
    std::vector<Method> methods_;
};

template <class C>
void SceneComponent::RegisterMethod(std::string name, void (C::*method)()) {
    RegisterMethod(std::move(name), ArgKind::None, [this, method](const MessageArg&) { (static_cast<C*>(this)->*method)(); });
}

template <class C>
void SceneComponent::RegisterMethod(std::string name, void (C::*method)(int32_t)) {
    RegisterMethod(std::move(name), ArgKind::Int,
                   [this, method](const MessageArg& a) { (static_cast<C*>(this)->*method)(std::get<int32_t>(a)); });
}

template <class C>
void SceneComponent::RegisterMethod(std::string name, void (C::*method)(const std::string&)) {
    RegisterMethod(std::move(name), ArgKind::Text,
                   [this, method](const MessageArg& a) { (static_cast<C*>(this)->*method)(std::get<std::string>(a)); });
}

}  // namespace engine
