/*
 * Holds the switch and the handler in one ResetSlot, so both are dropped together. Init sets the
 * switch before it initialises the handler and ignores that result.
 */
#include "platform/HapticsManager.h"

#include "engine/scene/ResetSlot.h"
#include "platform/HapticsAndroid.h"

namespace {
struct HapticsState {
    bool active = false;
    std::unique_ptr<HapticsBase> handler;
};
HapticsState& State() {
    static engine::ResetSlot<HapticsState> state;
    return *state;
}
}  // namespace

bool& HapticsManager::Active() { return State().active; }

HapticsBase& HapticsManager::Handler() {
    auto& s = State();
    // Creating the handler does not initialise it; that is left to Init.
    if (!s.handler) s.handler = std::make_unique<HapticsAndroid>();
    return *s.handler;
}

void HapticsManager::Init() {
    Active() = true;
    Handler().Init();
}
