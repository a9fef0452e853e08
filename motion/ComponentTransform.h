#pragma once
// The transform a motion component moves: that of its object, checked, so a component that
// scripts made but never placed on an object raises instead of crashing.
namespace engine {
class SceneComponent;
class Transform;
}  // namespace engine

namespace motion {

// NullReferenceException for a component on no object.
engine::Transform& TransformOf(const engine::SceneComponent& component);

}  // namespace motion
