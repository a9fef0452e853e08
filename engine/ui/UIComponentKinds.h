#pragma once
// Which of the UI layer's roles a component plays, for the loops that visit every component of
// many objects each frame (canvas draws, mesh rebuilds, raycasts): the answer is remembered per
// component type record, so those loops cast only components that play the role. Components of
// a type the engine made no record for are tested one by one. Main thread only.
#include <cstdint>

namespace engine {

class SceneComponent;
class SceneObject;

enum UIKind : uint32_t {
    kUIKindGraphic = 1u << 0,
    kUIKindMeshModifier = 1u << 1,
    kUIKindHitTestFilter = 1u << 2,
    kUIKindCanvas = 1u << 3,
    kUIKindRect = 1u << 4,
    kUIKindCanvasGroup = 1u << 5,
};

uint32_t UIKindsOf(const SceneComponent& component);
// The first component of the object that plays `kind` (cast it to that kind's class), or null.
SceneComponent* FirstOfKind(const SceneObject& object, uint32_t kind);

}  // namespace engine
