#pragma once
// A shake or a punch: an offset along a path that starts and ends at zero, added to a
// transform's local position or (as Euler angles) to its local rotation. Only the change of
// the offset is applied each frame, so what else moves the transform is kept and overlapping
// shakes end where the transform began.
#include <functional>
#include <memory>

#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"

namespace engine {

class Transform;

class OffsetTween final : public Tween {
public:
    enum class Channel { LocalPosition, LocalRotation };
    using Path = std::function<Vector3(float t)>;  // t from 0 to 1; zero at both ends
    // What the effect was started with, as the starter received it (for tests and tools).
    struct Settings {
        Vector3 strength;  // shake strength or punch vector
        int vibrato = 0;
        float randomness = 0;  // shakes
        float elasticity = 0;  // punches
        bool snapping = false;
        bool fadeOut = false;  // shakes
    };

    OffsetTween(const std::shared_ptr<Transform>& target, Channel channel, Path path, float duration, Settings settings);

    Channel channel() const { return channel_; }
    const Settings& settings() const { return settings_; }

protected:
    void Apply(int loopIndex, float eased) override;

private:
    std::weak_ptr<Transform> transform_;
    Channel channel_;
    Path path_;
    Settings settings_;
    Vector3 applied_;
};

}  // namespace engine
