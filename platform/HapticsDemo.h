#pragma once
// A component whose public actions suit UI buttons: it switches haptics on at creation and
// releases the handler when destroyed.
#include <cstdint>

#include "engine/scene/SceneComponent.h"

class HapticsDemo : public engine::SceneComponent {
public:
    void OnCreated() override;
    void OnDestroyed() override;
    void OnClickVibrate();
    void OnClickHaptics(int32_t type);
};
