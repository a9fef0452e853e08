// Bindings of the engine's scene objects, components and the native byte array.
#include "engine/bindings/EngineBindings.h"
#include "engine/core/ByteArray.h"
#include "engine/scene/Destroy.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/script/BindingBuilder.h"

namespace StaticBindings {

using engine::BindingBuilder;
using engine::Defaults;

engine::TypeBindingInfo engine_ByteArray_Wrap::GetRegisterInfo() {
    using engine::ByteArray;
    return BindingBuilder<ByteArray>()
        .Constructor(engine::Overloads<ByteArray(size_t)>())
        .Indexer([](ByteArray& a, int32_t i) {
                     if (i < 0 || static_cast<size_t>(i) >= a.Length()) throw engine::IndexOutOfRangeException();
                     return a[static_cast<size_t>(i)];
                 },
                 [](ByteArray& a, int32_t i, uint8_t v) {
                     if (i < 0 || static_cast<size_t>(i) >= a.Length()) throw engine::IndexOutOfRangeException();
                     a[static_cast<size_t>(i)] = v;
                 })
        .Property("Length", [](const ByteArray& a) { return static_cast<int32_t>(a.Length()); })
        .Build();
}

engine::TypeBindingInfo engine_SceneObject_Wrap::GetRegisterInfo() {
    using engine::SceneObject;
    return BindingBuilder<SceneObject>()
        .ConstructWith([](std::string name) { return SceneObject::Create(std::move(name)); }, Defaults{std::string("New Game Object")})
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

engine::TypeBindingInfo engine_SceneComponent_Wrap::GetRegisterInfo() {
    using engine::SceneComponent;
    return BindingBuilder<SceneComponent>()
        .NoConstructor()
        .Property("gameObject", &SceneComponent::gameObject)
        .Property("transform", &SceneComponent::transform)
        .Property("enabled", &SceneComponent::enabled, &SceneComponent::SetEnabled)
        .Property("isActiveAndEnabled", &SceneComponent::isActiveAndEnabled)
        .Build();
}

engine::TypeBindingInfo engine_Transform_Wrap::GetRegisterInfo() {
    using engine::Transform;
    using engine::Vector3;
    return BindingBuilder<Transform>()
        .Base<engine::SceneComponent>()
        .NoConstructor()
        .Method("SetParent", [](Transform& t, std::shared_ptr<Transform> parent, bool worldPositionStays) {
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
