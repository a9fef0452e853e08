/*
 * Chooses the texture an image shows and remaps the base quad's texture coordinates to the
 * sprite's region.
 */
#include "engine/ui/UIImage.h"

#include "engine/render/Material.h"
#include "engine/render/Sprite.h"

namespace engine {

std::shared_ptr<Texture> UIImage::mainTexture() const {
    if (sprite && sprite->texture()) return sprite->texture();
    if (auto m = material(); m && m->GetTexture("_MainTex")) return m->GetTexture("_MainTex");
    return Texture2D::whiteTexture();
}

void UIImage::OnMeshRebuild(UIVertexBuffer& vb) {
    UIGraphic::OnMeshRebuild(vb);
    if (!sprite || !sprite->texture() || vb.vertexCount() != 4) return;
    const auto& tex = *sprite->texture();
    if (tex.width() <= 0 || tex.height() <= 0) return;
    const Rect r = sprite->textureRect();
    // Pixels become fractions of the texture: a region from x 32 to 64 in a texture 128 wide gives
    // u 0.25 to 0.5.
    const float u0 = r.xMin() / tex.width(), u1 = r.xMax() / tex.width();
    const float v0 = r.yMin() / tex.height(), v1 = r.yMax() / tex.height();
    // The corner order must match the base quad's: bottom-left, top-left, top-right, bottom-right.
    const Vector4 uv[4] = {{u0, v0, 0, 0}, {u0, v1, 0, 0}, {u1, v1, 0, 0}, {u1, v0, 0, 0}};
    for (int i = 0; i < 4; ++i) {
        UIVertex v = vb.GetVertex(i);
        v.uv0 = uv[i];
        vb.SetVertex(v, i);
    }
}

}  // namespace engine
