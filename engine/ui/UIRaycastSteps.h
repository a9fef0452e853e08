#pragma once
// The steps UI graphic raycasters share: which display an event belongs to and where it lies,
// whether a graphic qualifies as a hit, whether it faces the viewer and how far along the ray
// it lies. Main thread only.
#include <memory>
#include <optional>

#include "engine/math/Ray.h"
#include "engine/math/Vector2.h"

namespace engine {

class Camera;
class Canvas;
class Transform;
class UIGraphic;
class UIPointerEvent;

namespace UIRaycastSteps {

// The display a raycaster of `canvas` serves: the canvas's target display for a screen-overlay
// canvas or without a camera, else the camera's.
int DisplayOf(const Canvas& canvas, const Camera* camera);
// The event's position for a raycaster on `display`: the platform's display-relative pointer
// position when it tells one (none when that names another display), else the event's own
// screen position. None too when the position lies outside the viewport: the screen (or, for
// display 1 and up, that display's system size) without a camera, the camera's viewport with
// one; 0 and 1 themselves are inside.
std::optional<Vector2> EventPosition(const UIPointerEvent& eventData, int display, const Camera* camera);
// Whether a drawn graphic is a hit at `point`: drawn (depth not −1), a raycast target, not
// culled, its rectangle containing the point through the camera, within the camera's far clip,
// and its own hit test (canvas groups, hit-test filters) agreeing.
bool Qualifies(const UIGraphic& graphic, Vector2 point, const std::shared_ptr<Camera>& camera);
// The same for a graphic whose rectangle is known to contain the point through the camera.
bool QualifiesContained(const UIGraphic& graphic, Vector2 point, const std::shared_ptr<Camera>& camera);
// Turned towards the viewer: its forward has z > 0 without a camera, or runs with the camera's.
bool FacesViewer(const Transform& graphic, const Camera* camera);
// Along `ray` from `origin` to the graphic's plane: 0 without a camera or on a screen-overlay
// canvas; none behind the origin, at the largest finite float or beyond, or not a number.
std::optional<float> Distance(const Transform& graphic, const Canvas& canvas, const Camera* camera, const Ray& ray, Vector3 origin);

}  // namespace UIRaycastSteps

}  // namespace engine
