#pragma once
// A mesh modifier that colours a label's vertices with a vertical gradient: `bottomColor` at
// the lowest vertex, `topColor` at the highest and their halfway colour at the relative height
// `center`. The label's own colour and alpha are replaced. Main thread only.
#include "engine/math/Color.h"
#include "engine/ui/UIMeshModifier.h"

class UICustomTextGradient : public engine::UIMeshModifier {
public:
    engine::Color topColor{1, 1, 1, 1};
    engine::Color bottomColor{0, 0, 0, 1};
    float center = 0.5f;

    void OnMeshRebuild(engine::UIVertexBuffer& vb) override;

private:
    engine::Color CenterColor(engine::Color a, engine::Color b, float t) const;
};
