/*
 * Checks a texture region, stores it with its settings and derives a four-point quad from them.
 * Create runs the checks before BuildGeometry, which relies on them for a texture that exists and
 * a positive divisor.
 */
#include "engine/render/Sprite.h"

#include "engine/core/Exception.h"

namespace engine {

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot, float pixelsPerUnit, uint32_t extrude,
                                       SpriteMeshType meshType, Vector4 border) {
    if (!texture) throw ArgumentNullException("Sprite texture cannot be null");
    // Touching the far edge is allowed: x 96 with width 32 fits a texture 128 wide.
    if (rect.x < 0 || rect.y < 0 || rect.width < 0 || rect.height < 0 || rect.x + rect.width > texture->width() ||
        rect.y + rect.height > texture->height())
        throw ArgumentException("Could not create sprite: the rectangle lies outside the texture");
    if (pixelsPerUnit <= 0) throw ArgumentException("Could not create sprite: pixels per unit must be above 0");
    auto s = std::make_shared<Sprite>();
    s->s_ = Settings{std::move(texture), rect, pivot, pixelsPerUnit, extrude, meshType, border};
    s->BuildGeometry();
    return s;
}

std::shared_ptr<Sprite> Sprite::Clone() const {
    auto s = std::make_shared<Sprite>();
    s->s_ = s_;
    // The geometry depends only on the settings, so it is copied, not rebuilt.
    s->vertices_ = vertices_, s->uv_ = uv_, s->triangles_ = triangles_;
    s->SetName(GetName() + "(Clone)");
    return s;
}

void Sprite::BuildGeometry() {
    const Rect& r = s_.rect;
    float ppu = s_.pixelsPerUnit;
    // A 100x50 region with pivot (0.5, 0) at 100 pixels per unit spans -0.5 to 0.5 across and 0 to
    // 0.5 up.
    float left = -s_.pivot.x * r.width / ppu, right = (1 - s_.pivot.x) * r.width / ppu;
    float bottom = -s_.pivot.y * r.height / ppu, top = (1 - s_.pivot.y) * r.height / ppu;
    vertices_ = {{left, top}, {right, top}, {left, bottom}, {right, bottom}};
    float tw = static_cast<float>(s_.texture->width()), th = static_cast<float>(s_.texture->height());
    // An empty region on a zero-sized texture passes Create's checks, so the division is guarded
    // here.
    float u0 = tw > 0 ? r.x / tw : 0, u1 = tw > 0 ? (r.x + r.width) / tw : 0;
    float v0 = th > 0 ? r.y / th : 0, v1 = th > 0 ? (r.y + r.height) / th : 0;
    uv_ = {{u0, v1}, {u1, v1}, {u0, v0}, {u1, v0}};
    triangles_ = {0, 1, 2, 2, 1, 3};
}

}  // namespace engine
