#pragma once
// An image showing a texture through a UV rectangle (fractions of the texture, (0, 0, 1, 1)
// the whole of it). Changing either asks for a rebuild of the graphic.
#include <memory>

#include "engine/math/Rect.h"
#include "engine/ui/UIGraphic.h"

namespace engine {

class Texture;

class UIRawImage : public UIGraphic {
public:
    const std::shared_ptr<Texture>& texture() const { return texture_; }
    void SetTexture(std::shared_ptr<Texture> t);
    Rect uvRect() const { return uvRect_; }
    void SetUVRect(Rect r);

    // The texture, or the white one while there is none.
    std::shared_ptr<Texture> mainTexture() const override;
    // The graphic's quad with the UV rectangle's corners as texture coordinates.
    void OnMeshRebuild(UIVertexBuffer& vb) override;

    // Creation asks for the first build; destruction lets go of the texture.
    void OnCreated() override;
    void OnDestroyed() override;

    void CopyFieldsTo(SceneComponent& clone) const override {
        UIGraphic::CopyFieldsTo(clone);
        auto& c = static_cast<UIRawImage&>(clone);
        c.texture_ = texture_, c.uvRect_ = uvRect_;
    }

private:
    std::shared_ptr<Texture> texture_;
    Rect uvRect_{0, 0, 1, 1};
};

}  // namespace engine
