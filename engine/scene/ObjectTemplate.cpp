#include "engine/scene/ObjectTemplate.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace engine {

ObjectTemplate::ObjectTemplate(Key, std::string name) : Object(name), root_(TheWorld().NewObject(std::move(name))) {}

ObjectTemplate::~ObjectTemplate() = default;

std::shared_ptr<ObjectTemplate> ObjectTemplate::Create(std::string name) {
    return std::make_shared<ObjectTemplate>(Key{}, std::move(name));
}

std::shared_ptr<SceneObject> Instantiate(const SceneObject& original, Transform* parent) {
    if (original.IsDestroyed()) throw ArgumentException("The object you want to instantiate is destroyed.");
    if (parent && (parent->IsDestroyed() || !parent->sceneObject()))
        throw ArgumentException("cannot instantiate under a destroyed parent");
    World& w = TheWorld();
    auto clone = w.CloneTree(original);
    clone->SetName(original.GetName() + "(Clone)");
    if (parent) w.PlaceChild(clone, parent);
    else w.PlaceRoot(clone, w.activeScene.get());
    w.RefreshActive(*clone);
    return clone;
}

std::shared_ptr<SceneObject> Instantiate(const ObjectTemplate& original, Transform* parent) {
    if (original.IsDestroyed()) throw ArgumentException("The object template you want to instantiate is destroyed.");
    return Instantiate(*original.root(), parent);
}

std::shared_ptr<SceneObject> Instantiate(const ObjectTemplate& original, Vector3 position, Quaternion rotation, Transform* parent) {
    if (original.IsDestroyed()) throw ArgumentException("The object template you want to instantiate is destroyed.");
    World& w = TheWorld();
    auto clone = w.CloneTree(*original.root());
    clone->SetName(original.root()->GetName() + "(Clone)");
    if (parent) w.PlaceChild(clone, parent);
    else w.PlaceRoot(clone, w.activeScene.get());
    clone->transformPtr()->SetPositionAndRotation(position, rotation);  // before any hook sees it
    w.RefreshActive(*clone);
    return clone;
}

}  // namespace engine
