/*
 * Copies a clip into a new object, so that changing the copy's values leaves the source as it was.
 */
#include "motion/AnimationUtil.h"

#include "engine/core/Exception.h"

std::shared_ptr<engine::AnimationClip> AnimationUtil::Clone(const std::shared_ptr<engine::AnimationClip>& clip) {
    if (!clip) throw engine::NullReferenceException();
    auto copy = std::make_shared<engine::AnimationClip>();
    // A property not assigned here keeps its default in the copy.
    copy->SetName(clip->GetName());
    copy->length = clip->length;
    copy->frameRate = clip->frameRate;
    copy->legacy = clip->legacy;
    copy->description = clip->description;
    return copy;
}
