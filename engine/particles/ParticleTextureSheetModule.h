#pragma once
// Texture-sheet settings: the texture is a grid of tiles, and a particle shows one tile at a
// time, chosen by `frameOverTime` over its life (the whole sheet, or one row of it), repeated
// `cycleCount` times. The systems here only carry the settings; whoever draws reads them.
#include "engine/math/AnimationCurve.h"
#include "engine/particles/MinMaxCurve.h"

namespace engine {

enum class ParticleSheetAnimation { WholeSheet = 0, SingleRow = 1 };

class ParticleTextureSheetModule {
public:
    bool enabled = false;
    ParticleSheetAnimation animation = ParticleSheetAnimation::WholeSheet;
    int rowIndex = 0;
    int cycleCount = 1;
    MinMaxCurve frameOverTime{1, AnimationCurve::Linear(0, 0, 1, 1)};

    int numTilesX() const { return tilesX_; }
    void SetNumTilesX(int n) { tilesX_ = n < 1 ? 1 : n; }
    int numTilesY() const { return tilesY_; }
    void SetNumTilesY(int n) { tilesY_ = n < 1 ? 1 : n; }

private:
    int tilesX_ = 1, tilesY_ = 1;
};

}  // namespace engine
