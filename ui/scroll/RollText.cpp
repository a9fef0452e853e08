/*
 * Scrolls a text sideways inside its window with a looping tween sequence. InitData pins the text
 * to the left middle, so that x = 0 is the resting place PlayTween starts from and StopPlayTween
 * returns to. PlayTween measures the label once per call, so a changed text needs another call.
 */
#include "ui/scroll/RollText.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/UITextLabel.h"

void RollText::OnCreated() {
    InitData();
}

void RollText::OnStarted() {
    if (isDefaultPlay) PlayTween();
}

void RollText::OnDestroyed() {
    StopPlayTween();
    mask = nullptr;
}

void RollText::InitData() {
    if (!engine::IsAlive(textTSF) || !engine::IsAlive(mask)) return;
    textTSF->SetAnchorMin({0, 0.5f});
    textTSF->SetAnchorMax({0, 0.5f});
    textTSF->SetPivot({0, 0.5f});
    textTSF->SetSizeDelta({mask->rect().width, mask->rect().height});
}

void RollText::PlayTween() {
    if (!engine::IsAlive(textTSF) || !engine::IsAlive(mask)) return;
    auto label = textTSF->GetComponent<engine::UITextLabel>();
    if (!engine::IsAlive(label)) return;
    // Old tweens die before x is reset, or they would go on moving the text.
    if (seq) seq->Kill(false);
    engine::Tweens::KillTweensOf(*textTSF);
    textTSF->SetAnchoredPosition({0, textTSF->anchoredPosition().y});
    const float w = label->preferredWidth(), m = mask->rect().width, h = textTSF->rect().height;
    if (w <= m) {
        textTSF->SetSizeDelta({m, h});
        seq = nullptr;
        return;
    }
    textTSF->SetSizeDelta({w, h});
    seq = engine::Tweens::NewSequence();
    seq->AppendInterval(2);
    // A window of 200 and a text of 320 scroll from 0 to -120, over speedTime seconds.
    seq->Append(engine::Tweens::AnchorPosX(*textTSF, m - w, speedTime, false));
    seq->AppendInterval(2);
    seq->SetLoops(-1, engine::LoopType::Restart);
}

void RollText::StopPlayTween() {
    if (!engine::IsAlive(textTSF) || !seq) return;
    seq->Kill(false);
    seq = nullptr;
    engine::Tweens::KillTweensOf(*textTSF);
    textTSF->SetAnchoredPosition({0, textTSF->anchoredPosition().y});
}
