/*
 * Draws a quad cut at its fill rate, applying one clamped rate to both the corners and the texture
 * coordinates.
 */
#include "hud/HUDBloodQuad.h"

#include "engine/core/Exception.h"

const HUDQuad::Corners& HUDBloodQuad::GetVert() {
    Corners& out = CornerArray();
    float w = GetVertWidth() * DrawnRate(), h = GetVertHeight();
    out[0] = CalcVertScale({start_vert_x, start_vert_y});
    out[1] = CalcVertScale({start_vert_x + w, start_vert_y});
    out[2] = CalcVertScale({start_vert_x, start_vert_y - h});
    out[3] = CalcVertScale({start_vert_x + w, start_vert_y - h});
    return out;
}

const HUDQuad::Points& HUDBloodQuad::GetUV() {
    if (uvs.size() < 4) ThrowDestroyed();
    const auto& p = CheckedSprite().uv();
    float r = DrawnRate();
    uvs[0] = p[0];
    // With left 0.2, right 0.6 and rate 0.5 the right edge lands at 0.4; the result goes to the
    // quad's own array, leaving the sprite's UVs untouched.
    uvs[1] = {p[0].x + (p[1].x - p[0].x) * r, p[1].y};
    uvs[2] = p[2];
    uvs[3] = {p[2].x + (p[3].x - p[2].x) * r, p[3].y};
    return uvs;
}

void HUDBloodQuad::Destroy() {
    uvs.clear();
    uvs.shrink_to_fit();
    HUDQuad::Destroy();
}
