#pragma once
// Screen points against UI rectangles. The camera is the one that shows the rectangle's
// canvas, or null for a screen-overlay canvas, whose world units are screen pixels: its
// pointer rays start 100 units in front of the screen and run along +Z.
#include <optional>

#include "engine/math/Ray.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class Camera;
class UIRect;

namespace RectUtility {

Ray ScreenPointToRay(const Camera* camera, Vector2 screen);
// Where the pointer's ray meets the rectangle's plane; none when the ray runs parallel to it
// or meets it behind the ray's start.
std::optional<Vector3> ScreenPointToWorldPointInRectangle(const UIRect& rect, Vector2 screen, const Camera* camera);
// The same point in the rectangle's local space (relative to its pivot).
std::optional<Vector2> ScreenPointToLocalPointInRectangle(const UIRect& rect, Vector2 screen, const Camera* camera);
// Whether that local point lies in the rectangle (min edges in, max edges out).
bool RectangleContainsScreenPoint(const UIRect& rect, Vector2 screen, const Camera* camera);

}  // namespace RectUtility

}  // namespace engine
