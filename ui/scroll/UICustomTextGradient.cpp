/*
 * Recolours the mesh in two passes: the first finds the lowest and highest vertex, the second
 * turns each height into a fraction between them and asks CenterColor for its colour.
 */
#include "ui/scroll/UICustomTextGradient.h"

#include <algorithm>

#include "engine/ui/UIVertexBuffer.h"

engine::Color UICustomTextGradient::CenterColor(engine::Color a, engine::Color b, float t) const {
    if (center == 0) return a;
    if (center == 1) return b;
    const engine::Color mid = engine::Color::Lerp(bottomColor, topColor, 0.5f);
    if (t < center) return engine::Color::Lerp(bottomColor, mid, t / center);
    // Each side of the centre is stretched to its own 0 to 1 range. With center 0.25, t = 0.125
    // lies halfway from bottom to mid, and t = 0.5 lies a third of the way from mid to top.
    return engine::Color::Lerp(mid, topColor, (t - center) / (1 - center));
}

void UICustomTextGradient::OnMeshRebuild(engine::UIVertexBuffer& vb) {
    if (!isActiveAndEnabled() || vb.vertexCount() == 0) return;
    std::vector<engine::UIVertex> verts(vb.vertices());
    float minY = verts[0].position.y, maxY = minY;
    for (const auto& v : verts) minY = std::min(minY, v.position.y), maxY = std::max(maxY, v.position.y);
    for (size_t i = 0; i < verts.size(); ++i) {
        // All vertices at one height: t would be 0/0; they take the bottom of the gradient.
        const float t = maxY > minY ? (verts[i].position.y - minY) / (maxY - minY) : 0.0f;
        verts[i].color = static_cast<engine::Color32>(CenterColor(bottomColor, topColor, t));
        vb.SetVertex(verts[i], static_cast<int>(i));
    }
}
