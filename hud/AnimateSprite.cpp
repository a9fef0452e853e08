/*
 * Steps through an atlas record's sprites by moving the raw image's UV rectangle. Play resolves
 * the frame rate, restarts the pass and shows frame 0; OnFrame then gathers frame time and, once a
 * period has passed, calls PlayNextFrame, which advances, ends or wraps the animation. An empty UV
 * rectangle serves as the blank picture, both when stopped and in the pause between passes.
 */
#include "hud/AnimateSprite.h"

#include "engine/core/Exception.h"
#include "engine/core/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UIRect.h"

namespace Rare {

namespace {
const engine::Color kTransparent{0, 0, 0, 0};

bool IsTransparent(const engine::Color& c) { return c.r == 0 && c.g == 0 && c.b == 0 && c.a == 0; }
}  // namespace

void AnimateSprite::OnCreated() {
    UIRawImage::OnCreated();
    raycastTarget = false;
    SetColor(kTransparent);
}

int32_t AnimateSprite::SpriteCount() const { return _atlasInfo ? _atlasInfo->GetSpriteNum() : 0; }

void AnimateSprite::SetAtlasInfo(AtlasInfoPtr info) {
    _atlasInfo = std::move(info);
    if (_atlasInfo) SetTexture(_atlasInfo->texture);
}

void AnimateSprite::Play() {
    const int32_t count = SpriteCount();
    if (count == 0) return;
    // Only the fully zero colour is replaced, so a tint set before Play survives.
    if (IsTransparent(color())) SetColor(engine::Color(1, 1, 1, 1));
    // The resolved rate stays: after a first Play with 8 sprites it is 8, even if a later record
    // has more.
    if (_frameRate == -1) _frameRate = count;
    if (autoSize) {
        const auto& first = _atlasInfo->GetSprites()->front();
        if (!first) throw engine::NullReferenceException("the atlas record's first sprite is none");
        auto rect = GetComponent<engine::UIRect>();
        if (!rect) throw engine::NullReferenceException("AnimateSprite sizes its UIRect, and its object has none");
        rect->SetSizeWithCurrentAnchors(engine::RectAxis::Horizontal, first->rect().width);
        rect->SetSizeWithCurrentAnchors(engine::RectAxis::Vertical, first->rect().height);
    }
    _isIntervalTiming = false;
    _isPlaying = true;
    _currIntervalTime = 0;
    _currFrame = 0;
    UpdateUVRect();
}

void AnimateSprite::UpdateUVRect() {
    const int32_t count = SpriteCount();
    if (_currFrame >= count) return;  // also without a record
    if (count == 1) {
        _uvRect = engine::Rect(0, 0, 1, 1);
    } else {
        if (_currFrame < 0) throw engine::IndexOutOfRangeException();
        const auto& sprite = (*_atlasInfo->GetSprites())[static_cast<size_t>(_currFrame)];
        if (!sprite) throw engine::NullReferenceException("the atlas record's sprite " + std::to_string(_currFrame) + " is none");
        const auto& p = sprite->uv();  // top-left, top-right, bottom-left, bottom-right
        // The bottom-left corner is the origin: x from 0.25 to 0.5 and y from 0.5 to 0.75 give the
        // rectangle (0.25, 0.5, 0.25, 0.25).
        _uvRect = engine::Rect(p[2].x, p[2].y, p[3].x - p[2].x, p[0].y - p[2].y);
    }
    SetUVRect(_uvRect);
}

void AnimateSprite::ClearUV() {
    _uvRect = engine::Rect(0, 0, 0, 0);
    SetUVRect(_uvRect);
}

void AnimateSprite::Stop() {
    _isPlaying = false;
    ClearUV();
}

void AnimateSprite::PlayFrame(int32_t frame) {
    _currFrame = frame;
    _isPlaying = false;
    UpdateUVRect();
}

void AnimateSprite::PlayNextFrame() {
    if (!_atlasInfo) return;
    ++_currFrame;
    // Past the last frame this changes nothing: with 4 sprites, frame 3 becomes 4, the picture
    // stays, and the code below ends or wraps the pass.
    UpdateUVRect();
    if (_currFrame < SpriteCount()) return;
    if (!_loop) {
        _isPlaying = false;
        ClearUV();
        return;
    }
    _currFrame = 0;  // shown by the next step's advance to frame 1; the last frame stays till then
    if (_interval > 0) {
        ClearUV();
        _isIntervalTiming = true;
    }
}

void AnimateSprite::OnFrame() {
    if (!_isPlaying || !_atlasInfo) return;
    const float dt = engine::GameClock().DeltaTime();
    if (_isIntervalTiming) {
        // Time is tested before it is added: an interval of 0.5 at 0.2 a step returns three times,
        // and the fourth step resumes.
        if (_currIntervalTime < _interval) {
            _currIntervalTime += dt;
            return;
        }
        _currIntervalTime = 0;
        _isIntervalTiming = false;
    }
    _currDelta += dt;
    // A rate of 0 gives an infinite period, never exceeded.
    if (_currDelta > 1.0f / static_cast<float>(_frameRate)) {
        // Time beyond the period is dropped, so one step advances at most one frame.
        _currDelta = 0;
        PlayNextFrame();
    }
}

void AnimateSprite::OnDestroyed() {
    _isPlaying = false;
    ClearUV();
    _atlasInfo.reset();
    UIRawImage::OnDestroyed();
}

}  // namespace Rare
