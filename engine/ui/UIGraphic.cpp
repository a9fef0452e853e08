#include "engine/ui/UIGraphic.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"

namespace engine {

std::shared_ptr<Canvas> UIGraphic::canvas() const { return GetComponentInParent<Canvas>(true); }

}  // namespace engine
