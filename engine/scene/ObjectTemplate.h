#pragma once
// An object template: a prototype tree of scene objects, kept outside every scene (its
// components' hooks never run), cloned into the scene by Instantiate. Build the prototype with
// the usual calls on root(): SceneObject::Create(name, root()->transformPtr()), AddComponent,
// SetActive... Main thread only.
#include <memory>
#include <string>

#include "engine/core/EngineObject.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

class SceneObject;
class Transform;

class ObjectTemplate : public EngineObject {
public:
    static std::shared_ptr<ObjectTemplate> Create(std::string name);
    ~ObjectTemplate() override;

    const std::shared_ptr<SceneObject>& root() const { return root_; }

    struct Key {
        explicit Key() = default;
    };
    ObjectTemplate(Key, std::string name);

private:
    std::shared_ptr<SceneObject> root_;
};

// Clones the tree under `parent` (the active scene's root when null), keeping the prototype's
// local position, rotation and scale. The clone's root is named after the original with
// "(Clone)" appended; each component is cloned through SceneComponent::CreateClone and
// CopyFieldsTo. Hooks run as for newly added components: OnCreated and OnEnabled on the active
// objects, parents before children. A destroyed original raises ArgumentException.
std::shared_ptr<SceneObject> Instantiate(const ObjectTemplate& original, Transform* parent = nullptr);
std::shared_ptr<SceneObject> Instantiate(const SceneObject& original, Transform* parent = nullptr);
// The same at a world position and rotation.
std::shared_ptr<SceneObject> Instantiate(const ObjectTemplate& original, Vector3 position, Quaternion rotation,
                                         Transform* parent = nullptr);

}  // namespace engine
