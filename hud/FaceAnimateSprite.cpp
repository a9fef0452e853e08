#include "hud/FaceAnimateSprite.h"

#include "engine/core/Runtime.h"

namespace Rare {

void FaceAnimateSprite::OnFrame() {
    if (!_isPlaying || !_atlasInfo || !frameData) return;
    _currDelta += engine::GameClock().DeltaTime();
    // A record without a list, or a frame outside it, changes nothing (as the UV step treats it).
    const auto& sprites = _atlasInfo->GetSprites();
    if (!sprites || _currFrame < 0 || static_cast<size_t>(_currFrame) >= sprites->size()) return;
    const auto& sprite = (*sprites)[static_cast<size_t>(_currFrame)];
    if (!sprite) return;
    auto info = frameData->GetFrameInfoByName(sprite->GetName());
    if (info && info->duration < _currDelta) {
        _currDelta = 0;
        PlayNextFrame();
    }
}

void FaceAnimateSprite::OnDestroyed() {
    frameData.reset();
    AnimateSprite::OnDestroyed();
}

}  // namespace Rare
