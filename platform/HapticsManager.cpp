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

bool HapticsManager::Active() { return State().active; }
void HapticsManager::SetActive(bool active) { State().active = active; }

bool HapticsManager::Avaiable() {
    const auto& handler = State().handler;
    return handler && handler->Avaiable;
}

HapticsBase& HapticsManager::Handler() {
    auto& s = State();
    if (!s.handler) s.handler = std::make_unique<HapticsAndroid>();
    return *s.handler;
}

void HapticsManager::Init() {
    SetActive(true);
    Handler().Init();
}

void HapticsManager::Release() { Handler().Release(); }

void HapticsManager::Vibrate(int64_t milliseconds) {
    if (Active()) Handler().Vibrate(milliseconds);
}

void HapticsManager::Haptics(HapticTypes type) {
    if (Active()) Handler().Haptics(type);
}
