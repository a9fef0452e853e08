/*
 * Forwards component lifetime and button actions to HapticsManager. The integer from a button is
 * cast without a range check.
 */
#include "platform/HapticsDemo.h"

#include "platform/HapticsManager.h"

void HapticsDemo::OnCreated() { HapticsManager::Init(); }
void HapticsDemo::OnDestroyed() { HapticsManager::Release(); }
void HapticsDemo::OnClickVibrate() { HapticsManager::Vibrate(500); }
void HapticsDemo::OnClickHaptics(int32_t type) { HapticsManager::Haptics(static_cast<HapticTypes>(type)); }
