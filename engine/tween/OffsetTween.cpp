#include "engine/tween/OffsetTween.h"

#include <cmath>

#include "engine/math/Quaternion.h"
#include "engine/scene/Transform.h"

namespace engine {

OffsetTween::OffsetTween(const std::shared_ptr<Transform>& target, Channel channel, Path path, float duration,
                         Settings settings)
    : Tween(duration, target), transform_(target), channel_(channel), path_(std::move(path)), settings_(settings) {
    ease_ = Ease::Linear;  // the path carries the motion's shape
}

void OffsetTween::Apply(int, float eased) {
    auto t = transform_.lock();
    if (!t) return;
    Vector3 offset = path_(eased);
    if (settings_.snapping) offset = {std::round(offset.x), std::round(offset.y), std::round(offset.z)};
    if (channel_ == Channel::LocalPosition) {
        t->SetLocalPosition(t->localPosition() + (offset - applied_));
    } else {
        // Undo the last offset and add the new one: the products telescope back to the start.
        t->SetLocalRotation(t->localRotation() * Quaternion::Inverse(Quaternion::Euler(applied_)) * Quaternion::Euler(offset));
    }
    applied_ = offset;
}

}  // namespace engine
