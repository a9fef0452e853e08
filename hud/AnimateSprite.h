#pragma once
// Plays the sprites of an atlas record as the frames of an animation on one raw image: the
// image shows the record's texture and each frame only moves its UV rectangle. Advances at a
// fixed frame rate (by default one pass over all sprites a second), loops or stops after the
// last frame, and can pause with a blank image between passes. Invisible, and transparent to
// pointer events, until the first Play. Main thread only.
#include <cstdint>

#include "engine/ui/UIRawImage.h"
#include "resources/AtlasInfo.h"

namespace Rare {

class AnimateSprite : public engine::UIRawImage {
public:
    bool autoSize = true;

    void OnCreated() override;
    void OnFrame() override;
    void OnDestroyed() override;

    void Play();
    void Stop();
    // A still frame; a negative frame on a record of several sprites raises
    // IndexOutOfRangeException.
    void PlayFrame(int32_t frame);
    void PlayNextFrame();
    void ClearUV();

    const AtlasInfoPtr& atlasInfo() const { return _atlasInfo; }
    void SetAtlasInfo(AtlasInfoPtr info);
    int32_t frameRate() const { return _frameRate; }
    void SetFrameRate(int32_t v) { _frameRate = v; }
    bool isPlaying() const { return _isPlaying; }
    bool loop() const { return _loop; }
    void SetLoop(bool v) { _loop = v; }
    float interval() const { return _interval; }
    void SetInterval(float v) { _interval = v; }

    int32_t currentFrame() const { return _currFrame; }

protected:
    int32_t SpriteCount() const;

    engine::Rect _uvRect;
    AtlasInfoPtr _atlasInfo;
    int32_t _frameRate = -1;  // -1: the sprite count, resolved by Play
    int32_t _currFrame = 0;
    float _currDelta = 0;
    bool _isPlaying = false;
    bool _loop = true;
    float _interval = 0;
    bool _isIntervalTiming = false;
    float _currIntervalTime = 0;

private:
    void UpdateUVRect();
};

}  // namespace Rare
