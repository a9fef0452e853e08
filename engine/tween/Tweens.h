#pragma once
// Starting tweens: each starter makes a tween of its target, starts it and returns it (null
// for a shake or punch of duration 0, which makes none). Positions may snap to whole units.
// Rotations turn the shortest way, or through the Euler angles when asked. Shakes and punches
// draw from the engine's shared seeded Random. Main thread only.
#include <memory>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

namespace engine {

class CanvasGroup;
class Transform;
class UIRect;

enum class RotateMode { Shortest = 0, Euler = 1 };

namespace Tweens {

std::shared_ptr<Tween> Move(Transform& t, Vector3 end, float duration, bool snapping = false);
std::shared_ptr<Tween> LocalMove(Transform& t, Vector3 end, float duration, bool snapping = false);
std::shared_ptr<Tween> LocalRotate(Transform& t, Vector3 endEuler, float duration, RotateMode mode = RotateMode::Shortest);
std::shared_ptr<Tween> LocalRotateQuaternion(Transform& t, Quaternion end, float duration);
std::shared_ptr<Tween> Scale(Transform& t, Vector3 end, float duration);
inline std::shared_ptr<Tween> Scale(Transform& t, float end, float duration) { return Scale(t, Vector3(end, end, end), duration); }
std::shared_ptr<Tween> AnchorPos(UIRect& r, Vector2 end, float duration, bool snapping = false);
std::shared_ptr<Tween> AnchorPosX(UIRect& r, float end, float duration, bool snapping = false);
std::shared_ptr<Tween> AnchorPosY(UIRect& r, float end, float duration, bool snapping = false);
std::shared_ptr<Tween> Fade(CanvasGroup& g, float end, float duration);

// `vibrato` changes of direction per second; `randomness` in degrees (0 to 180) between them.
std::shared_ptr<Tween> ShakePosition(Transform& t, float duration, Vector3 strength, int vibrato = 10,
                                     float randomness = 90, bool snapping = false, bool fadeOut = true);
std::shared_ptr<Tween> ShakeRotation(Transform& t, float duration, Vector3 strength, int vibrato = 10,
                                     float randomness = 90, bool fadeOut = true);
// `vibrato` swings over the duration; `elasticity` (0 to 1) how far it swings back past the start.
std::shared_ptr<Tween> PunchPosition(Transform& t, Vector3 punch, float duration, int vibrato = 10,
                                     float elasticity = 1, bool snapping = false);
std::shared_ptr<Tween> PunchRotation(Transform& t, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1);

std::shared_ptr<Sequence> NewSequence();

// Every live tween of the target; returns how many were killed.
int KillTweensOf(const Object& target, bool complete = false);

}  // namespace Tweens

}  // namespace engine
