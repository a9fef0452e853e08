#pragma once
// One sprite rectangle of a HUD item: where its top-left corner sits, the pivot it scales about,
// and its corners and UVs in the order top-left, top-right, bottom-left, bottom-right. Plain
// object, main thread only.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Vector2.h"
#include "engine/render/Sprite.h"

class HUDQuad : public engine::Object {
public:
    using SpritePtr = std::shared_ptr<engine::Sprite>;
    using Points = std::vector<engine::Vector2>;
    using Corners = std::array<engine::Vector2, 4>;

    HUDQuad() = default;

    // Also keeps the outline's size: a sprite's geometry is fixed when it is made, so the quad
    // need not reach into the sprite's vectors for it each frame.
    void SetSprite(SpritePtr s);
    const SpritePtr& GetSprite() const { return sprite; }
    int32_t GetRow() const { return row; }
    int32_t GetCol() const { return col; }
    void SetColRow(int32_t c, int32_t r) { col = c, row = r; }
    void SetStartVert(float x, float y) { start_vert_x = x, start_vert_y = y; }
    void SetCenterPosInContent(float x, float y) { contentCenterX = x, contentCenterY = y; }
    void SetScale(float value) { _scale = value; }
    void SetProgress(float value) { rate = value; }
    float GetProgress() const { return rate; }
    // The sprite's outline size; NullReferenceException without a sprite.
    float GetVertWidth() const {
        CheckedSprite();
        return outlineWidth_;
    }
    float GetVertHeight() const {
        CheckedSprite();
        return outlineHeight_;
    }

    // The four corners, scaled about the pivot, written into the quad's own array.
    virtual const Corners& GetVert();
    // The sprite's own UVs.
    virtual const Points& GetUV();
    const std::vector<uint16_t>& GetTriangles() const { return CheckedSprite().triangles(); }
    void Clear() { sprite.reset(); }
    // Drops the corner array and the sprite; the quad is unusable afterwards.
    virtual void Destroy();

protected:
    engine::Vector2 CalcVertScale(engine::Vector2 p) const {
        return {contentCenterX + (p.x - contentCenterX) * _scale, contentCenterY + (p.y - contentCenterY) * _scale};
    }
    const engine::Sprite& CheckedSprite() const {
        if (!sprite) ThrowNoSprite();
        return *sprite;
    }
    // The corner array; ObjectDisposedException after Destroy.
    Corners& CornerArray() {
        if (cornersDropped_) ThrowDestroyed();
        return verts;
    }
    [[noreturn]] static void ThrowNoSprite();
    [[noreturn]] static void ThrowDestroyed();

    SpritePtr sprite;  // set through SetSprite only, which keeps the outline size below
    float outlineWidth_ = 0, outlineHeight_ = 0;
    float start_vert_x = 0, start_vert_y = 0;
    int32_t col = 0, row = 0;
    float contentCenterX = 0, contentCenterY = 0;
    Corners verts{};  // held inline: one allocation less per quad to walk each frame
    bool cornersDropped_ = false;
    float _scale = 1;
    float rate = 1;
};
