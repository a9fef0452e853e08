#pragma once
// A health-bar quad: its right edge and its texture coordinates are cut by the fill rate, so
// the bar empties from the right and its image is cropped, not squeezed. The rate is drawn
// clamped to 0..1 (the stored rate keeps the value given), so a bar never reaches over the
// atlas's neighbouring sprites.
#include "hud/HUDQuad.h"

class HUDBloodQuad : public HUDQuad {
public:
    HUDBloodQuad() = default;

    const Corners& GetVert() override;
    const Points& GetUV() override;
    void Destroy() override;

private:
    float DrawnRate() const { return rate > 0 ? (rate < 1 ? rate : 1.0f) : 0.0f; }  // NaN draws as 0

    Points uvs = Points(4);
};
