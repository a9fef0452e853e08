#pragma once
// Sits on a UI element that covers quadrangle buttons and hands its clicks on: at start it
// lists the buttons under its parent (the parent's own first, then its active descendants,
// depth first), and a click goes to the first listed button whose quadrangle contains the
// pointer, even when that button then ignores it. Main thread only.
#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/SceneComponent.h"
#include "engine/ui/UIButton.h"

class ImageContent : public engine::SceneComponent {
public:
    // Scripts may replace the list, or set none.
    std::optional<std::vector<std::shared_ptr<engine::UIButton>>> buttonList = std::vector<std::shared_ptr<engine::UIButton>>{};

    void OnStarted() override;
    void OnPointerClicked(const std::shared_ptr<engine::UIPointerEvent>& eventData) override;
};
