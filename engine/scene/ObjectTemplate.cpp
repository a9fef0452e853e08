/*
 * Creates templates and turns a template or a live object into a new object in the scene. The
 * three Instantiate overloads all end in Clone, which copies the tree, names it, places it, poses
 * it if asked and only then activates it.
 */
#include "engine/scene/ObjectTemplate.h"

#include <optional>
#include <utility>

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace engine {

// The base is initialised before root_, so it reads the name before the move takes it.
ObjectTemplate::ObjectTemplate(Key, std::string name) : EngineObject(name), root_(TheWorld().NewObject(std::move(name))) {}

ObjectTemplate::~ObjectTemplate() = default;

std::shared_ptr<ObjectTemplate> ObjectTemplate::Create(std::string name) {
    return std::make_shared<ObjectTemplate>(Key{}, std::move(name));
}

namespace {

using Pose = std::pair<Vector3, Quaternion>;

std::shared_ptr<SceneObject> Clone(const SceneObject& original, Transform* parent, const std::optional<Pose>& pose) {
    if (original.IsDestroyed()) throw ArgumentException("The object you want to instantiate is destroyed.");
    // Both checks come before the copy, so a rejected call leaves no clone behind.
    if (parent && !World::CanParent(*parent)) throw ArgumentException("cannot instantiate under a destroyed parent");
    World& w = TheWorld();
    auto clone = w.CloneTree(original);
    // The suffix adds up: cloning "Panel(Clone)" gives "Panel(Clone)(Clone)".
    clone->SetName(original.GetName() + "(Clone)");
    if (parent) w.PlaceChild(clone, parent);
    else w.PlaceRoot(clone, w.activeScene.get());
    if (pose) clone->transformPtr()->SetPositionAndRotation(pose->first, pose->second);  // before any hook sees it
    // Comes last so that hooks run by activation find the clone named, in its place and posed.
    w.RefreshActive(*clone);
    return clone;
}

// Tests the template's own destroyed mark; Clone tests the root's separately, as either can be
// destroyed without the other being checked.
const SceneObject& RootOf(const ObjectTemplate& t) {
    if (t.IsDestroyed()) throw ArgumentException("The object template you want to instantiate is destroyed.");
    return *t.root();
}

}  // namespace

std::shared_ptr<SceneObject> Instantiate(const SceneObject& original, Transform* parent) {
    return Clone(original, parent, std::nullopt);
}

std::shared_ptr<SceneObject> Instantiate(const ObjectTemplate& original, Transform* parent) {
    return Clone(RootOf(original), parent, std::nullopt);
}

// The pose is applied after parenting, so it holds as a world pose under whatever parent is given.
std::shared_ptr<SceneObject> Instantiate(const ObjectTemplate& original, Vector3 position, Quaternion rotation, Transform* parent) {
    return Clone(RootOf(original), parent, Pose{position, rotation});
}

}  // namespace engine
