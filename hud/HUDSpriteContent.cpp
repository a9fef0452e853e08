/*
 * Recomputes, draws and then cleans up the item's quads on each pass, unless it is stopped.
 */
#include "hud/HUDSpriteContent.h"

void HUDSpriteContent::Update() {
    ThrowIfDestroyed();
    if (_isStop || _isStopRender) return;
    CalcQuadsVert();
    DrawBuffer();
    CleanUpBuffer();
}
