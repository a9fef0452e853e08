/*
 * Ties a component to its owner and to the world: enabling, delayed calls and routines are
 * forwarded to the world with this component as the key, while owner lookups tolerate a component
 * that has no owner. The table of methods callable by name is kept here, so a name must be
 * registered before CallMethod can reach it.
 */
#include "engine/scene/SceneComponent.h"

#include "engine/core/Exception.h"
#include "engine/core/SharedFrom.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace engine {

SceneComponent::~SceneComponent() = default;

std::shared_ptr<SceneObject> SceneComponent::gameObject() const { return SharedFrom(owner_); }

std::shared_ptr<Transform> SceneComponent::transform() const { return owner_ ? owner_->transform() : nullptr; }

void SceneComponent::SetEnabled(bool value) { TheWorld().SetEnabled(this, value); }

const std::string& SceneComponent::tag() const {
    static const std::string untagged = "Untagged";
    return owner_ ? owner_->tag() : untagged;
}

bool SceneComponent::CompareTag(std::string_view t) const { return tag() == t; }

// Makes a default instance through the type record and passes that record on, so the clone can
// itself be cloned. No field values are copied here; that is left to CopyFieldsTo.
std::shared_ptr<SceneComponent> SceneComponent::CreateClone() const {
    if (!type_ || !type_->make)
        throw NotSupportedException("this component type cannot be cloned: it has no default constructor and no CreateClone");
    auto clone = type_->make();
    clone->type_ = type_;
    return clone;
}

// A name already in the table has its kind and function replaced in place, so names stay unique
// and the first match in a lookup is the only one.
void SceneComponent::RegisterMethod(std::string name, ArgKind kind, std::function<void(const MessageArg&)> fn) {
    for (auto& m : methods_)
        if (m.name == name) {
            m.kind = kind;
            m.fn = std::move(fn);
            return;
        }
    methods_.push_back({std::move(name), kind, std::move(fn)});
}

bool SceneComponent::HasMethod(std::string_view name) const {
    for (auto& m : methods_)
        if (m.name == name) return true;
    return false;
}

bool SceneComponent::CallMethod(std::string_view name, const MessageArg& arg) {
    for (auto& m : methods_) {
        if (m.name != name) continue;
        // A parameterless method fits any argument and ignores it. A Text method sent the integer
        // 5 does not fit, so the call returns false without running it.
        bool fits = m.kind == ArgKind::None || (m.kind == ArgKind::Text && std::holds_alternative<std::string>(arg)) ||
                    (m.kind == ArgKind::Int && std::holds_alternative<int32_t>(arg));
        if (!fits) return false;
        auto fn = m.fn;  // the method may register others while it runs
        fn(arg);
        return true;
    }
    return false;
}

void SceneComponent::Invoke(const std::string& methodName, float seconds) { TheWorld().AddInvoke(this, methodName, seconds, 0); }

void SceneComponent::InvokeRepeating(const std::string& methodName, float seconds, float rate) {
    // Written as a negated comparison so that NaN is refused too. A rate of 0 is what Invoke
    // passes for a single call.
    if (!(rate > 0)) throw ArgumentException("InvokeRepeating: the repeat rate must be greater than 0");
    TheWorld().AddInvoke(this, methodName, seconds, rate);
}

// A null name stands for every method of this component, here and in IsInvoking.
void SceneComponent::CancelInvoke() { TheWorld().CancelInvokes(this, nullptr); }
void SceneComponent::CancelInvoke(const std::string& methodName) { TheWorld().CancelInvokes(this, &methodName); }
bool SceneComponent::IsInvoking() const { return TheWorld().HasInvoke(this, nullptr); }
bool SceneComponent::IsInvoking(const std::string& methodName) const { return TheWorld().HasInvoke(this, &methodName); }

RoutineHandle SceneComponent::StartRoutine(ResumableRoutine routine) { return TheWorld().StartRoutine(this, std::move(routine)); }
void SceneComponent::StopRoutine(RoutineHandle routine) {
    // Id 0 means all routines to StopRoutines, as StopAllRoutines uses it, so an empty handle must
    // not get through.
    if (routine) TheWorld().StopRoutines(this, routine.id);
}
void SceneComponent::StopAllRoutines() { TheWorld().StopRoutines(this, 0); }

}  // namespace engine
