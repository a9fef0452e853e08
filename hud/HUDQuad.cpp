/*
 * Computes a sprite rectangle's size, corners and UVs; SetSprite measures the outline once, and
 * GetVert builds the corners from that size, the start point and the scale.
 */
#include "hud/HUDQuad.h"

#include <cmath>

#include "engine/core/Exception.h"

void HUDQuad::ThrowNoSprite() { throw engine::NullReferenceException("the HUD quad has no sprite"); }

void HUDQuad::ThrowDestroyed() { throw engine::ObjectDisposedException("the HUD quad was destroyed"); }

void HUDQuad::SetSprite(SpritePtr s) {
    sprite = std::move(s);
    outlineWidth_ = outlineHeight_ = 0;
    if (!sprite) return;
    const auto& v = sprite->vertices();
    // Corners at x -8 and 8 give a width of 16; the absolute value makes the direction of the
    // outline irrelevant.
    outlineWidth_ = std::fabs(v[1].x - v[0].x);
    outlineHeight_ = std::fabs(v[0].y - v[3].y);
}

const HUDQuad::Corners& HUDQuad::GetVert() {
    Corners& out = CornerArray();
    float w = GetVertWidth(), h = GetVertHeight();
    out[0] = CalcVertScale({start_vert_x, start_vert_y});
    out[1] = CalcVertScale({start_vert_x + w, start_vert_y});
    out[2] = CalcVertScale({start_vert_x, start_vert_y - h});
    out[3] = CalcVertScale({start_vert_x + w, start_vert_y - h});
    return out;
}

const HUDQuad::Points& HUDQuad::GetUV() { return CheckedSprite().uv(); }

void HUDQuad::Destroy() {
    cornersDropped_ = true;
    sprite.reset();
}
