#pragma once
// A sprite: a region of a texture with its pivot, pixels per unit, extrusion, mesh type and
// border. Sprites hold their texture. Every sprite is one rectangle: its outline has four
// points, listed top-left, top-right, bottom-left, bottom-right, as are its UVs.
#include <cstdint>
#include <memory>
#include <vector>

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

    // The outline in world units about the pivot, its texture coordinates (0 to 1 across the
    // texture, v up) and the two triangles over the outline (top-left, top-right, bottom-left,
    // then bottom-left, top-right, bottom-right). Fixed at creation.
    const std::vector<Vector2>& vertices() const { return vertices_; }
    const std::vector<Vector2>& uv() const { return uv_; }
    const std::vector<uint16_t>& triangles() const { return triangles_; }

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
    void BuildGeometry();

    Settings s_;
    std::vector<Vector2> vertices_, uv_;
    std::vector<uint16_t> triangles_;
};

}  // namespace engine
