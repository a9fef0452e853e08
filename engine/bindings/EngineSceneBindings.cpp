// Bindings of the engine's scene objects, components and the native byte array.
#include "engine/bindings/EngineBindings.h"

#include <cstdint>
#include <limits>

#include "engine/core/ByteArray.h"
#include "engine/core/OverflowException.h"
#include "engine/scene/Destroy.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/script/BindingBuilder.h"

namespace {

// A component type as scripts give it: the constructor of a bound component class.
struct ComponentTypeArg {
    // Null only in a default-constructed value. The conversion from a script value throws before
    // it would hand out a null type or one without component info.
    const engine::BoundType* type = nullptr;
    // Dereferences both pointers unchecked and so relies on the conversion below having tested
    // them. Code that builds this struct in another way must make the same two tests first.
    const engine::ComponentTypeInfo& info() const { return *type->component; }
};

// A component handed to scripts: as its own bound type, or else as the type the script asked
// for (a lookup by a bound base finds subclasses that have no binding of their own).
struct FoundComponent {
    // Empty when a lookup found nothing, which is a normal result and not an error.
    std::shared_ptr<engine::SceneComponent> component;
    // Passed along with the component when it is wrapped. It stays set even when the component is
    // empty.
    const engine::BoundType* asked = nullptr;
};

}  // namespace

namespace engine {

template <>
struct ScriptTraits<ComponentTypeArg> {
    // A bound class reaches scripts as its constructor, which is a function value in JavaScript,
    // so other kinds of value do not match this parameter.
    static constexpr int32_t mask = ScriptValueKind::Function;
    static ComponentTypeArg Get(JSContextRef, ScriptEnv& env, JSValueRef v) {
        const BoundType* t = env.TypeOfConstructor(v);
        // Two cases fail here: a function that is not the constructor of a bound type, and a bound
        // type that carries no component info. Testing here lets the lookups use info() without
        // checks of their own.
        if (!t || !t->component) throw InvalidArgumentsException("not a bound component type");
        return {t};
    }
};

template <>
struct ScriptTraits<FoundComponent> {
    static JSValueRef ToScript(JSContextRef ctx, ScriptEnv& env, const FoundComponent& f) {
        // Tested before wrapping, so a failed lookup such as GetComponent gives the script null
        // instead of a wrapper around nothing.
        if (!f.component) return JSValueMakeNull(ctx);
        return env.Wrap(ctx, f.component, f.asked);
    }
};

}  // namespace engine

namespace StaticBindings {

using engine::BindingBuilder;
using engine::Defaults;

namespace {

using engine::SceneComponent;
using engine::SceneObject;
using Found = std::vector<FoundComponent>;

// Pairs each component with the one type the script asked for, keeping the order of the lookup. An
// empty result gives an empty list, not null.
Found AsFound(std::vector<std::shared_ptr<SceneComponent>> all, const ComponentTypeArg& t) {
    Found out;
    out.reserve(all.size());
    // The vector was taken by value, so the pointers can be moved out of it without touching the
    // reference counts.
    for (auto& c : all) out.push_back({std::move(c), t.type});
    return out;
}

// The lookups by type of an object; a component's own lookups reach its object.
FoundComponent AddByType(SceneObject& o, ComponentTypeArg t) {
    // A type without a make function can still be looked up, but not added, so only this path
    // tests for it. The test comes before AddComponent, which leaves the object unchanged when it
    // fails.
    if (!t.info().make) throw engine::InvalidArgumentsException("the component type has no default constructor");
    return {o.AddComponent(t.info()), t.type};
}
// Returns a FoundComponent with an empty component when the object has no match; the conversion to
// a script value then makes it null.
FoundComponent GetByType(const SceneObject& o, ComponentTypeArg t) { return {o.GetComponent(t.info()), t.type}; }
Found GetAllByType(const SceneObject& o, ComponentTypeArg t) { return AsFound(o.GetComponents(t.info()), t); }
FoundComponent GetInChildrenByType(const SceneObject& o, ComponentTypeArg t, bool includeInactive) {
    return {o.GetComponentInChildren(t.info(), includeInactive), t.type};
}
Found GetAllInChildrenByType(const SceneObject& o, ComponentTypeArg t, bool includeInactive) {
    return AsFound(o.GetComponentsInChildren(t.info(), includeInactive), t);
}

// Turns a component without a scene object into a script exception instead of a null dereference.
// Every lookup made through a component passes here first.
SceneObject& OwnerOf(const SceneComponent& c) {
    if (!c.sceneObject()) throw engine::NullReferenceException();
    return *c.sceneObject();
}

// Adds the same five lookups to the binding of scene objects and to that of components, so both
// behave alike. It changes the builder it is given and returns it, which lets the caller go on
// chaining.
template <class T>
BindingBuilder<T>& ComponentLookups(BindingBuilder<T>& b) {
    constexpr bool onObject = std::is_same_v<T, SceneObject>;
    // Finds the object to search: a scene object is its own, a component gives its owner. The
    // choice is made at compile time because OwnerOf takes a component, so that call must not be
    // compiled for the scene object case.
    auto self = [](T& x) -> SceneObject& {
        if constexpr (onObject) return x;
        else return OwnerOf(x);
    };
    return b.Method("AddComponent", [self](T& x, ComponentTypeArg t) { return AddByType(self(x), t); })
        .Method("GetComponent", [self](T& x, ComponentTypeArg t) { return GetByType(self(x), t); })
        .Method("GetComponents", [self](T& x, ComponentTypeArg t) { return GetAllByType(self(x), t); })
        .Method("GetComponentInChildren", [self](T& x, ComponentTypeArg t, bool inactive) { return GetInChildrenByType(self(x), t, inactive); },
                Defaults{false})
        .Method("GetComponentsInChildren",
                [self](T& x, ComponentTypeArg t, bool inactive) { return GetAllInChildrenByType(self(x), t, inactive); }, Defaults{false});
}

}  // namespace

// Exposes the native byte array with a length fixed by the constructor argument. Each indexer
// access is checked against that length, and Length has no setter.
engine::TypeBindingInfo engine_ByteArray_Wrap::GetRegisterInfo() {
    using engine::ByteArray;
    return BindingBuilder<ByteArray>()
        // Lengths are 32-bit for scripts (Length, the indexer): a larger array could not be read.
        .ConstructWith([](size_t size) {
            // The limit itself passes: 2147483647 is accepted and 2147483648 throws. The test
            // comes before Make, so no memory is asked for when the size is refused. It also keeps
            // the cast in Length from overflowing.
            if (size > static_cast<size_t>(std::numeric_limits<int32_t>::max())) throw engine::OverflowException();
            return ByteArray::Make(size);
        })
        .Indexer([](ByteArray& a, int32_t i) {
                     // The sign is tested before the cast, since a negative index would turn into
                     // a huge unsigned one. With a length of 4, indexes 0 to 3 pass, while -1 and
                     // 4 throw.
                     if (i < 0 || static_cast<size_t>(i) >= a.Length()) throw engine::IndexOutOfRangeException();
                     return a[static_cast<size_t>(i)];
                 },
                 [](ByteArray& a, int32_t i, uint8_t v) {
                     // Writing keeps the same range as reading, so assigning at the index equal to
                     // Length throws and does not grow the array.
                     if (i < 0 || static_cast<size_t>(i) >= a.Length()) throw engine::IndexOutOfRangeException();
                     a[static_cast<size_t>(i)] = v;
                 })
        .Property("Length", [](const ByteArray& a) { return static_cast<int32_t>(a.Length()); })
        .Build();
}

engine::TypeBindingInfo engine_SceneObject_Wrap::GetRegisterInfo() {
    // A named builder is needed because ComponentLookups takes it by non-const reference, which a
    // temporary cannot bind to.
    BindingBuilder<SceneObject> b;
    // A script that constructs an object without a name gets the default one given here.
    b.ConstructWith([](std::string name) { return SceneObject::Create(std::move(name)); }, Defaults{std::string("New Game Object")});
    return ComponentLookups(b)
        .Method("SetActive", &SceneObject::SetActive)
        .Method("CompareTag", [](SceneObject& o, std::string tag) { return o.CompareTag(tag); })
        .StaticMethod("Find", [](std::string name) { return SceneObject::Find(name); })
        .StaticMethod("FindWithTag", [](std::string tag) { return SceneObject::FindWithTag(tag); })
        .StaticMethod("Destroy", [](std::shared_ptr<engine::EngineObject> o) { engine::Destroy(o); })
        .StaticMethod("DontDestroyOnLoad", [](std::shared_ptr<engine::EngineObject> o) { engine::DontDestroyOnLoad(o); })
        .Property("transform", &SceneObject::transform)
        .Property("name", [](const SceneObject& o) { return o.GetName(); }, [](SceneObject& o, std::string n) { o.SetName(std::move(n)); })
        .Property("tag", [](const SceneObject& o) { return o.tag(); }, [](SceneObject& o, std::string t) { o.SetTag(std::move(t)); })
        .Property("layer", &SceneObject::layer, &SceneObject::SetLayer)
        .Property("activeSelf", &SceneObject::activeSelf)
        .Property("activeInHierarchy", &SceneObject::activeInHierarchy)
        .Build();
}

// Binds what every component offers scripts, and serves as the base of the other component
// bindings. The lookups act on the owning object, so calling one on a component without an owner
// throws.
engine::TypeBindingInfo engine_SceneComponent_Wrap::GetRegisterInfo() {
    BindingBuilder<SceneComponent> b;
    // Scripts cannot construct a component directly; AddComponent on an object or on another
    // component is the way to make one.
    b.NoConstructor();
    return ComponentLookups(b)
        .Property("gameObject", &SceneComponent::gameObject)
        .Property("transform", &SceneComponent::transform)
        .Property("enabled", &SceneComponent::enabled, &SceneComponent::SetEnabled)
        .Property("isActiveAndEnabled", &SceneComponent::isActiveAndEnabled)
        .Build();
}

// Binds transforms on top of the component binding, so the lookups come from the base. parent is
// read-only: a script changes it through SetParent, whose second argument is true when left out.
engine::TypeBindingInfo engine_Transform_Wrap::GetRegisterInfo() {
    using engine::Transform;
    using engine::Vector3;
    return BindingBuilder<Transform>()
        .Base<engine::SceneComponent>()
        .NoConstructor()
        .Method("SetParent", [](Transform& t, std::shared_ptr<Transform> parent, bool worldPositionStays) {
            // An empty parent arrives here as a null pointer and is passed on as such, without an
            // exception from the binding.
            t.SetParent(parent.get(), worldPositionStays);
        }, Defaults{true})
        .Method("GetChild", &Transform::GetChild)
        .Method("Find", [](Transform& t, std::string path) { return t.Find(path); })
        .Method("Translate", [](Transform& t, Vector3 v) { t.Translate(v); })
        .Method("TransformPoint", &Transform::TransformPoint)
        .Method("InverseTransformPoint", &Transform::InverseTransformPoint)
        .Property("position", &Transform::position, &Transform::SetPosition)
        .Property("localPosition", &Transform::localPosition, &Transform::SetLocalPosition)
        .Property("rotation", &Transform::rotation, &Transform::SetRotation)
        .Property("localRotation", &Transform::localRotation, &Transform::SetLocalRotation)
        .Property("eulerAngles", &Transform::eulerAngles, &Transform::SetEulerAngles)
        .Property("localEulerAngles", &Transform::localEulerAngles, &Transform::SetLocalEulerAngles)
        .Property("localScale", &Transform::localScale, &Transform::SetLocalScale)
        .Property("parent", &Transform::parent)
        .Property("childCount", &Transform::childCount)
        .Build();
}

}  // namespace StaticBindings
