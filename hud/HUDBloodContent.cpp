/*
 * Fills and animates a health bar made of sprite quads. Each Add call looks its sprite up in the
 * parent mesh, takes a quad from the recycle list or makes one, and appends it to the quads that
 * Update places and draws. SetProgress sets the top bar and the start of the hold; Update then
 * moves the middle bar towards the top one, so the trail advances only in frames where the item is
 * neither stopped nor hidden.
 */
#include "hud/HUDBloodContent.h"

#include <algorithm>

#include "engine/core/Exception.h"
#include "engine/core/Runtime.h"
#include "hud/HUDBaseMesh.h"

std::shared_ptr<HUDQuad> HUDBloodContent::GetTemporary() {
    while (!recycleQuadList.empty()) {
        auto q = std::move(recycleQuadList.front());
        recycleQuadList.pop_front();
        if (std::dynamic_pointer_cast<HUDBloodQuad>(q)) return q;  // a plain quad released here by a script is dropped
    }
    return std::make_shared<HUDBloodQuad>();
}

std::shared_ptr<HUDBloodQuad> HUDBloodContent::AppendItem(const std::string& spriteName) {
    ThrowIfDestroyed();
    auto mesh = _parentMesh.lock();
    if (!mesh) throw engine::NullReferenceException("the HUD item has no parent mesh");
    auto sprite = mesh->FindSprite(spriteName);
    if (!sprite) return nullptr;
    // The cast is unchecked: it relies on GetTemporary above returning nothing but HUDBloodQuad.
    auto quad = std::static_pointer_cast<HUDBloodQuad>(GetTemporary());
    quad->SetSprite(std::move(sprite));
    quads.push_back(quad);
    CheckAndResizeBuffer();
    return quad;
}

void HUDBloodContent::AddAs(std::shared_ptr<HUDBloodQuad>& field, const std::string& spriteName) {
    auto quad = AppendItem(spriteName);
    if (!quad) return;
    // A recycled quad still has the rate of its last use, so it is set back to full.
    quad->SetProgress(1);
    field = std::move(quad);
}

void HUDBloodContent::AddBottom(const std::string& spriteName) { AddAs(bottomQuad, spriteName); }
void HUDBloodContent::AddMiddle(const std::string& spriteName) { AddAs(middleQuad, spriteName); }
void HUDBloodContent::AddTop(const std::string& spriteName) { AddAs(topQuad, spriteName); }

void HUDBloodContent::SetProgress(float value, bool isTween) {
    if (topQuad) topQuad->SetProgress(value);
    // Each tweened call restarts the hold, so quick successive hits keep the trail waiting; the
    // middle bar itself is left to Update.
    if (isTween) lastMiddleWaitTime = engine::GameClock().Time();
    else if (middleQuad) middleQuad->SetProgress(value);
}

void HUDBloodContent::CalcQuadsVert() {
    ThrowIfDestroyed();
    float x = _startVertPos.x, y = _startVertPos.y;
    _rectMaxWidth = 0, _rectMaxHeight = 0;
    for (size_t i = 0; i < quads.size(); ++i) {
        HUDQuad& q = QuadAt(i);
        float w = q.GetVertWidth(), h = q.GetVertHeight();
        q.SetCenterPosInContent(x, y);
        q.SetStartVert(x - w / 2, y - h / 2);
        _rectMaxWidth = std::max(_rectMaxWidth, w);
        _rectMaxHeight = std::max(_rectMaxHeight, h);
    }
}

void HUDBloodContent::Update() {
    ThrowIfDestroyed();
    if (_isStop || _isStopRender) return;
    CalcQuadsVert();
    if (topQuad && middleQuad) {
        float top = topQuad->GetProgress(), middle = middleQuad->GetProgress();
        if (top >= middle) {
            middleQuad->SetProgress(top);
        } else {
            bool shrink = true;
            if (lastMiddleWaitTime != -1) {
                if (engine::GameClock().Time() - lastMiddleWaitTime > kTrailHold) lastMiddleWaitTime = -1;
                else shrink = false;
            }
            // With top 0.5 and middle 1, the hold passes first, then 17 frames bring the middle to
            // 0.49; the next frame finds top >= middle and sets it to 0.5.
            if (shrink) middleQuad->SetProgress(middle - kTrailStep);
        }
    }
    DrawBuffer();
    CleanUpBuffer();
}

void HUDBloodContent::Clear() {
    bottomQuad.reset(), middleQuad.reset(), topQuad.reset();
    HUDBaseContent::Clear();
}

void HUDBloodContent::Destroy() {
    bottomQuad.reset(), middleQuad.reset(), topQuad.reset();
    HUDBaseContent::Destroy();
}
