/*
 * Turns off the pointer flags of an image and a canvas group for a while and writes the recorded
 * values back later. held_ links the two calls: a second Mute before Restore clears the flags
 * again but leaves the first record alone.
 */
#include "ui/scroll/DragForwarding.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UIImage.h"

namespace DragForwarding {

using engine::IsAlive;

void ControlMute::Mute(const std::shared_ptr<engine::UIImage>& image, const std::shared_ptr<engine::CanvasGroup>& group) {
    if (!held_) {
        held_ = true;
        // A component that is not alive leaves its record empty, which Restore treats as flags
        // that were on.
        raycastTarget_ = IsAlive(image) ? std::optional<bool>(image->raycastTarget) : std::nullopt;
        group_ = IsAlive(group) ? std::optional<GroupFlags>({group->interactable, group->blocksRaycasts}) : std::nullopt;
    }
    if (IsAlive(image)) image->raycastTarget = false;
    if (IsAlive(group)) group->interactable = group->blocksRaycasts = false;
}

void ControlMute::Restore(const std::shared_ptr<engine::UIImage>& image, const std::shared_ptr<engine::CanvasGroup>& group) {
    if (IsAlive(image)) image->raycastTarget = held_ && raycastTarget_ ? *raycastTarget_ : true;
    if (IsAlive(group)) {
        const GroupFlags flags = held_ && group_ ? *group_ : GroupFlags{true, true};
        group->interactable = flags.interactable;
        group->blocksRaycasts = flags.blocksRaycasts;
    }
    held_ = false;
    raycastTarget_.reset();
    group_.reset();
}

}  // namespace DragForwarding
