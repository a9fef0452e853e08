/*
 * Turning a modifier on or off marks its object's graphic for a mesh rebuild; without a graphic
 * nothing happens.
 */
#include "engine/ui/UIMeshModifier.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/UIGraphic.h"

namespace engine {

void UIMeshModifier::OnEnabled() { SetGraphicDirty(); }
void UIMeshModifier::OnDisabled() { SetGraphicDirty(); }

void UIMeshModifier::SetGraphicDirty() const {
    if (auto g = GetComponent<UIGraphic>()) g->SetVerticesDirty();
}

}  // namespace engine
