#pragma once
// A marquee: a text wider than its window waits 2 s, scrolls left over `speedTime` seconds
// until its end meets the window's right edge, waits 2 s and starts again, for ever. `mask`
// is the window, `textTSF` the text label's rectangle inside it. Main thread only.
#include <memory>

#include "engine/scene/SceneComponent.h"

namespace engine {
class Sequence;
class UIRect;
}  // namespace engine

class RollText : public engine::SceneComponent {
public:
    float speedTime = 2;
    bool isDefaultPlay = false;
    std::shared_ptr<engine::UIRect> mask;
    std::shared_ptr<engine::UIRect> textTSF;

    void OnCreated() override;
    void OnStarted() override;
    void OnDestroyed() override;

    void InitData();
    void PlayTween();
    void StopPlayTween();

private:
    std::shared_ptr<engine::Sequence> seq;
};
