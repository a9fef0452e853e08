/*
 * Collects the buttons under its parent once, at start, and passes a click to the first one whose
 * quadrangle contains it.
 */
#include "ui/screen/ImageContent.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "ui/screen/UnregularButtonWithCollider.h"

void ImageContent::OnStarted() {
    // Filled even when there is no parent; until then clicks are ignored.
    buttonList.emplace();
    auto t = transform();
    auto parent = t ? t->parent() : nullptr;
    if (!parent || !parent->gameObject()) return;
    *buttonList = parent->gameObject()->GetComponentsInChildren<engine::UIButton>(false);
}

void ImageContent::OnPointerClicked(const std::shared_ptr<engine::UIPointerEvent>& eventData) {
    if (!buttonList) return;
    // A listener may change the list: walk a copy.
    const auto buttons = *buttonList;
    for (const auto& button : buttons) {
        // The list dates from start, so a button may have been destroyed since.
        if (!engine::IsAlive(button)) continue;
        auto quad = button->GetComponent<UnregularButtonWithCollider>();
        if (!engine::IsAlive(quad)) continue;
        // The search stops at the first hit, so where quadrangles overlap only the button earlier
        // in the list is clicked.
        if (quad->IsInQuadrangle(eventData)) {
            quad->OnPointerClicked(eventData);
            return;
        }
    }
}
