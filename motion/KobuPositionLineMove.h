#pragma once
// Moves its object in world space from where it stood before its first frame by
// `moveOffsetVector` over `moveTime` seconds of game time, then jumps back and repeats; with
// `once` it ends on the end point and stays. A `moveTime` of 0 or less stands still. Main
// thread only.
#include "engine/math/Vector3.h"
#include "engine/scene/SceneComponent.h"

class KobuPositionLineMove : public engine::SceneComponent {
public:
    void OnStarted() override;
    void OnFrame() override;
    void CopyFieldsTo(engine::SceneComponent& clone) const override;

    float moveTime = 0;
    bool once = false;
    engine::Vector3 moveOffsetVector;

private:
    float startMoveTime = 0;
    engine::Vector3 startPos;
    engine::Vector3 endPos;
    bool isStop = false;
};
