#pragma once
// One or more sprites from the mesh's sprite map, laid out in rows at the anchor like the
// floating item, without curve motion: unmoved, unscaled and opaque.
#include <string>

#include "engine/math/Vector3.h"
#include "hud/HUDBaseContent.h"

class HUDSpriteContent : public HUDBaseContent {
public:
    HUDSpriteContent() { AllocateBuffer(4); }

    void SetSyncPosition(engine::Vector3 pos) { _syncPosition = pos; }
    // One more quad in the current row; nothing for a name the mesh does not know.
    void SetSprite(const std::string& spriteName) { Append(spriteName); }
    void Update() override;

private:
    engine::Vector3 _syncPosition;
};
