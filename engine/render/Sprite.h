#pragma once
// A sprite: a region of a texture with its pivot, pixels per unit, extrusion, mesh type and
// border. Sprites hold their texture.
#include <memory>

#include "engine/core/EngineObject.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"
#include "engine/render/Texture.h"

namespace engine {

enum class SpriteMeshType { FullRect = 0, Tight = 1 };

class Sprite : public EngineObject {
public:
    // pivot in fractions of the rectangle ((0.5, 0.5) is the centre); border x left, y bottom,
    // z right, w top, in pixels.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot, float pixelsPerUnit = 100,
                                          uint32_t extrude = 0, SpriteMeshType meshType = SpriteMeshType::Tight, Vector4 border = {});

    const std::shared_ptr<Texture2D>& texture() const { return s_.texture; }
    Rect rect() const { return s_.rect; }
    Rect textureRect() const { return s_.rect; }
    Vector2 pivot() const { return {s_.pivot.x * s_.rect.width, s_.pivot.y * s_.rect.height}; }  // in pixels
    Vector2 normalizedPivot() const { return s_.pivot; }
    float pixelsPerUnit() const { return s_.pixelsPerUnit; }
    uint32_t extrude() const { return s_.extrude; }
    SpriteMeshType meshType() const { return s_.meshType; }
    Vector4 border() const { return s_.border; }
    // The sprite's size in world units.
    Vector2 size() const { return {s_.rect.width / s_.pixelsPerUnit, s_.rect.height / s_.pixelsPerUnit}; }

    // A new sprite with the same region and settings, named "NAME(Clone)".
    std::shared_ptr<Sprite> Clone() const;

private:
    struct Settings {
        std::shared_ptr<Texture2D> texture;
        Rect rect;
        Vector2 pivot;
        float pixelsPerUnit = 100;
        uint32_t extrude = 0;
        SpriteMeshType meshType = SpriteMeshType::Tight;
        Vector4 border;
    };
    Settings s_;
};

}  // namespace engine
