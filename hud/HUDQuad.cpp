#include "hud/HUDQuad.h"

#include <cmath>

#include "engine/core/Exception.h"

const engine::Sprite& HUDQuad::CheckedSprite() const {
    if (!sprite) throw engine::NullReferenceException("the HUD quad has no sprite");
    return *sprite;
}

HUDQuad::Points& HUDQuad::CornerArray() {
    if (verts.size() < 4) throw engine::ObjectDisposedException("the HUD quad was destroyed");
    return verts;
}

float HUDQuad::GetVertWidth() const {
    const auto& v = CheckedSprite().vertices();
    return std::fabs(v[1].x - v[0].x);
}

float HUDQuad::GetVertHeight() const {
    const auto& v = CheckedSprite().vertices();
    return std::fabs(v[0].y - v[3].y);
}

const HUDQuad::Points& HUDQuad::GetVert() {
    Points& out = CornerArray();
    float w = GetVertWidth(), h = GetVertHeight();
    out[0] = CalcVertScale({start_vert_x, start_vert_y});
    out[1] = CalcVertScale({start_vert_x + w, start_vert_y});
    out[2] = CalcVertScale({start_vert_x, start_vert_y - h});
    out[3] = CalcVertScale({start_vert_x + w, start_vert_y - h});
    return out;
}

const HUDQuad::Points& HUDQuad::GetUV() { return CheckedSprite().uv(); }

void HUDQuad::Destroy() {
    verts.clear();
    verts.shrink_to_fit();
    sprite.reset();
}
