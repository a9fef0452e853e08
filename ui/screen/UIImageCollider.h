#pragma once
// An invisible graphic that still takes the pointer: it draws nothing, yet every point of its
// rectangle is a hit while its raycast-target flag is on, so it makes an empty area clickable
// or keeps clicks from what lies below it. Main thread only.
#include <memory>

#include "engine/ui/UIGraphic.h"
#include "engine/ui/UIHitTestFilter.h"

class UIImageCollider : public engine::UIGraphic, public engine::UIHitTestFilter {
public:
    // Clear white: (1, 1, 1, 0).
    void OnCreated() override;
    void OnMeshRebuild(engine::UIVertexBuffer& vb) override;
    // Always true.
    bool OnHitTest(engine::Vector2 screenPoint, const std::shared_ptr<engine::Camera>& eventCamera) override;
};
