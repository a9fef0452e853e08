#pragma once
// An image showing a texture through a UV rectangle.
#include <memory>

#include "engine/math/Rect.h"
#include "engine/ui/UIGraphic.h"

namespace engine {

class Texture;

class UIRawImage : public UIGraphic {
public:
    std::shared_ptr<Texture> texture;
    Rect uvRect{0, 0, 1, 1};

    void CopyFieldsTo(SceneComponent& clone) const override {
        UIGraphic::CopyFieldsTo(clone);
        auto& c = static_cast<UIRawImage&>(clone);
        c.texture = texture, c.uvRect = uvRect;
    }
};

}  // namespace engine
