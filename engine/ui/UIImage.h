#pragma once
// An image showing a sprite; a filled image draws the share `fillAmount` (0 to 1) of it. Its
// mesh is the rectangle's quad with the sprite's region of its texture as coordinates.
#include <memory>

#include "engine/ui/UIMaskableGraphic.h"

namespace engine {

class Sprite;

enum class ImageType { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };

class UIImage : public UIMaskableGraphic {
public:
    std::shared_ptr<Sprite> sprite;
    ImageType type = ImageType::Simple;
    bool preserveAspect = false;

    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float v) {
        fillAmount_ = v < 0 ? 0 : (v > 1 ? 1 : v);
        SetVerticesDirty();
    }

    // The sprite's texture; without a sprite, the material's "_MainTex", else the white texture.
    std::shared_ptr<Texture> mainTexture() const override;
    void OnMeshRebuild(UIVertexBuffer& vb) override;

    void CopyFieldsTo(SceneComponent& clone) const override {
        UIMaskableGraphic::CopyFieldsTo(clone);
        auto& c = static_cast<UIImage&>(clone);
        c.sprite = sprite, c.type = type, c.preserveAspect = preserveAspect, c.fillAmount_ = fillAmount_;
    }

private:
    float fillAmount_ = 1;
};

}  // namespace engine
