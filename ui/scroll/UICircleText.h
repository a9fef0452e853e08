#pragma once
// A mesh modifier that bends a label's glyphs onto an arc: each quad's centre moves onto a
// circle of `radius` whose top lies on the glyph's own line at x = 0, the quad turned to follow
// the circle; `spaceCoff` is the arc length per unit of distance from the origin. A radius of 0
// leaves the label alone. Main thread only.
#include "engine/ui/UIMeshModifier.h"

class UICircleText : public engine::UIMeshModifier {
public:
    int32_t radius = 100;
    float spaceCoff = 1;

    void OnMeshRebuild(engine::UIVertexBuffer& vb) override;
};
