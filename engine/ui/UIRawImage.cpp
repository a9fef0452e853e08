/*
 * Shows a texture through a UV rectangle, requesting a rebuild only when a setter really changes
 * its value.
 */
#include "engine/ui/UIRawImage.h"

#include "engine/render/Texture.h"

namespace engine {

void UIRawImage::SetTexture(std::shared_ptr<Texture> t) {
    if (t == texture_) return;
    texture_ = std::move(t);
    SetAllDirty();
}

void UIRawImage::SetUVRect(Rect r) {
    if (r == uvRect_) return;
    uvRect_ = r;
    SetVerticesDirty();
}

std::shared_ptr<Texture> UIRawImage::mainTexture() const {
    if (texture_) return texture_;
    return Texture2D::whiteTexture();
}

void UIRawImage::OnMeshRebuild(UIVertexBuffer& vb) {
    const int first = vb.vertexCount();
    UIGraphic::OnMeshRebuild(vb);
    // Remapping needs exactly the four vertices just added; earlier ones in the buffer stay
    // untouched.
    if (vb.vertexCount() != first + 4) return;
    // The base quad runs bottom-left, top-left, top-right, bottom-right with uv 0 to 1.
    for (int i = first; i < first + 4; ++i) {
        UIVertex v = vb.GetVertex(i);
        // With x 0.5 and width 0.5, u 0 becomes 0.5 and u 1 stays 1, showing the right half.
        v.uv0 = Vector4(uvRect_.x + v.uv0.x * uvRect_.width, uvRect_.y + v.uv0.y * uvRect_.height, 0, 0);
        vb.SetVertex(v, i);
    }
}

void UIRawImage::OnCreated() { SetAllDirty(); }

void UIRawImage::OnDestroyed() { texture_.reset(); }

}  // namespace engine
