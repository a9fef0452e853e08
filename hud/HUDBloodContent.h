#pragma once
// A health bar: up to three quads stacked at the anchor (bottom frame, middle trail, top value),
// each centred on the anchor's x with its top edge half its height below the anchor. A drop made
// with the trail holds the middle bar for 0.3 s of game time after the last such drop, then
// shrinks it by 0.03 a frame until it meets the top bar; a rise moves it at once.
#include <memory>
#include <string>

#include "engine/math/Vector3.h"
#include "hud/HUDBaseContent.h"
#include "hud/HUDBloodQuad.h"

class HUDBloodContent : public HUDBaseContent {
public:
    static constexpr float kTrailHold = 0.3f;   // seconds of game time
    static constexpr float kTrailStep = 0.03f;  // of the bar's length, per frame

    HUDBloodContent() { AllocateBuffer(kBufferStep); }

    void SetSyncPosition(engine::Vector3 pos) { _syncPosition = pos; }
    // Each adds a quad with that sprite at rate 1 and points its field at it; nothing for a name
    // the mesh does not know.
    void AddBottom(const std::string& spriteName);
    void AddMiddle(const std::string& spriteName);
    void AddTop(const std::string& spriteName);
    void SetProgress(float value, bool isTween = true);

    void CalcQuadsVert() override;
    void Update() override;
    void Clear() override;
    void Destroy() override;

    std::shared_ptr<HUDBloodQuad> bottomQuad;
    std::shared_ptr<HUDBloodQuad> middleQuad;
    std::shared_ptr<HUDBloodQuad> topQuad;

protected:
    std::shared_ptr<HUDQuad> GetTemporary() override;
    std::shared_ptr<HUDBloodQuad> AppendItem(const std::string& spriteName);

private:
    void AddAs(std::shared_ptr<HUDBloodQuad>& field, const std::string& spriteName);

    engine::Vector3 _syncPosition;
    float lastMiddleWaitTime = 0;  // -1: no hold pending
};
