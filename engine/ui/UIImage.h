#pragma once
// An image showing a sprite; a filled image draws the share `fillAmount` (0 to 1) of it.
#include <memory>

#include "engine/ui/UIGraphic.h"

namespace engine {

class Sprite;

enum class ImageType { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };

class UIImage : public UIGraphic {
public:
    std::shared_ptr<Sprite> sprite;
    ImageType type = ImageType::Simple;
    bool preserveAspect = false;

    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float v) {
        fillAmount_ = v < 0 ? 0 : (v > 1 ? 1 : v);
        SetVerticesDirty();
    }

    void CopyFieldsTo(SceneComponent& clone) const override {
        UIGraphic::CopyFieldsTo(clone);
        auto& c = static_cast<UIImage&>(clone);
        c.sprite = sprite, c.type = type, c.preserveAspect = preserveAspect, c.fillAmount_ = fillAmount_;
    }

private:
    float fillAmount_ = 1;
};

}  // namespace engine
