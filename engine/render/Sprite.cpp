#include "engine/render/Sprite.h"

#include "engine/core/Exception.h"

namespace engine {

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot, float pixelsPerUnit, uint32_t extrude,
                                       SpriteMeshType meshType, Vector4 border) {
    if (!texture) throw ArgumentNullException("Sprite texture cannot be null");
    if (rect.x < 0 || rect.y < 0 || rect.width < 0 || rect.height < 0 || rect.x + rect.width > texture->width() ||
        rect.y + rect.height > texture->height())
        throw ArgumentException("Could not create sprite: the rectangle lies outside the texture");
    if (pixelsPerUnit <= 0) throw ArgumentException("Could not create sprite: pixels per unit must be above 0");
    auto s = std::make_shared<Sprite>();
    s->s_ = Settings{std::move(texture), rect, pivot, pixelsPerUnit, extrude, meshType, border};
    return s;
}

std::shared_ptr<Sprite> Sprite::Clone() const {
    auto s = std::make_shared<Sprite>();
    s->s_ = s_;
    s->SetName(GetName() + "(Clone)");
    return s;
}

}  // namespace engine
