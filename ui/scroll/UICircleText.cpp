/*
 * Rewrites the label's mesh in place, one group of four vertices at a time, turning each group's
 * horizontal position into an angle.
 */
#include "ui/scroll/UICircleText.h"

#include <cmath>

#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/ui/UIVertexBuffer.h"

void UICircleText::OnMeshRebuild(engine::UIVertexBuffer& vb) {
    if (!isActiveAndEnabled() || radius == 0) return;
    constexpr float kPi = 3.1415927f, kHalfPi = 1.5707964f;
    const float r = static_cast<float>(radius);
    const int quads = vb.vertexCount() / 4;
    for (int k = 0; k < quads; ++k) {
        engine::UIVertex v[4];
        for (int i = 0; i < 4; ++i) v[i] = vb.GetVertex(4 * k + i);
        const engine::Vector3 c = (v[0].position + v[2].position) * 0.5f;
        // At x = 0 the angle is 90 degrees, the top of the circle. With radius 100 and spaceCoff
        // 1, a centre at x = 50 gets about 61 degrees, so it moves to x = 48 and the quad turns by
        // -29.
        const float theta = kHalfPi - c.x * spaceCoff / r;
        // T x R, applied to the position moved by -c (M).
        const engine::Matrix4x4 tr = engine::Matrix4x4::TRS({r * std::cos(theta), r * std::sin(theta), 0},
                                                            engine::Quaternion::Euler(0, 0, theta * 180 / kPi - 90), {1, 1, 1});
        for (int i = 0; i < 4; ++i) {
            engine::Vector3 p = tr.MultiplyPoint3x4(v[i].position - c);
            // Subtracting r puts the top of the circle back at the glyph's own height.
            p.y = c.y + (p.y - r);
            v[i].position = p;
            vb.SetVertex(v[i], 4 * k + i);
        }
    }
}
