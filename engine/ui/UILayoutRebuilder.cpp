/*
 * Queues at most one live layout rebuild per rectangle and, at the Layout stage, marks the
 * rectangle's graphics for new meshes. An entry in the pending map both keeps the rebuilder alive
 * and shows that its rectangle is queued, until OnLayoutCompleted removes it.
 */
#include "engine/ui/UILayoutRebuilder.h"

#include <unordered_map>

#include "engine/scene/ResetSlot.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasUpdateRegistry.h"
#include "engine/ui/UIGraphic.h"
#include "engine/ui/UIRect.h"

namespace engine {

namespace {
// The queued rebuilds, owned here: the registry holds its elements weakly.
std::unordered_map<const UIRect*, std::shared_ptr<UILayoutRebuilder>>& Pending() {
    static ResetSlot<std::unordered_map<const UIRect*, std::shared_ptr<UILayoutRebuilder>>> pending;
    return *pending;
}
}  // namespace

void UILayoutRebuilder::MarkLayoutForRebuild(const std::shared_ptr<UIRect>& rect) {
    if (!IsAlive(rect)) return;
    auto& pending = Pending();
    auto& slot = pending[rect.get()];
    // An entry whose rectangle has died does not count as queued; a new rectangle may have the
    // same address, so the entry is replaced.
    if (slot && !slot->IsElementDestroyed()) return;
    slot = std::make_shared<UILayoutRebuilder>(rect);
    // A refused registration must drop the entry, or later marks would return early above and
    // never queue the rectangle.
    if (!CanvasUpdateRegistry::RegisterCanvasElementForLayoutRebuild(slot)) pending.erase(rect.get());
}

bool UILayoutRebuilder::IsMarkedForRebuild(const UIRect& rect) { return Pending().count(&rect) > 0; }

void UILayoutRebuilder::OnLayoutRebuilt(CanvasUpdate stage) {
    auto rect = rect_.lock();
    if (stage != CanvasUpdate::Layout || !IsAlive(rect) || !rect->sceneObject()) return;
    for (auto& c : rect->sceneObject()->components())
        if (auto* g = dynamic_cast<UIGraphic*>(c.get())) g->SetVerticesDirty();
}

void UILayoutRebuilder::OnLayoutCompleted() {
    // The registry holds this rebuilder for the pass, so erasing its entry does not free it.
    auto& pending = Pending();
    // The key is only compared, so it may outlive its rectangle; the identity check spares a newer
    // rebuilder stored under the same address.
    if (auto it = pending.find(key_); it != pending.end() && it->second.get() == this) pending.erase(it);
}

std::shared_ptr<Transform> UILayoutRebuilder::elementTransform() const {
    auto rect = rect_.lock();
    return rect ? rect->transform() : nullptr;
}

bool UILayoutRebuilder::IsElementDestroyed() const { return !IsAlive(rect_); }

}  // namespace engine
