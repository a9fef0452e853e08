#pragma once
// A sprite animation whose frames each stay for their own duration, looked up by the sprite's
// own name in a frame-duration asset. A sprite without an entry never advances; the pause
// between passes is not timed. `faceName`, `offsetX` and `offsetY` are carried for the code
// that places the image. Main thread only.
#include <cstdint>
#include <memory>
#include <string>

#include "hud/AnimateFrameData.h"
#include "hud/AnimateSprite.h"

namespace Rare {

class FaceAnimateSprite : public AnimateSprite {
public:
    std::string faceName;
    std::shared_ptr<AnimateFrameData> frameData;
    int32_t offsetX = 0;
    int32_t offsetY = 0;

    void OnFrame() override;
    void OnDestroyed() override;
};

}  // namespace Rare
