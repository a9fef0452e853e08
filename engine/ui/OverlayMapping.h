#pragma once
// How a screen-overlay pointer ray (from 100 units before the screen, along +Z) meets a UI
// rectangle's plane, worked out once per placement of the rectangle: the local point is an
// affine function of the screen point, and the ray meets the plane ahead of its start where a
// third affine function is above 0. For a rectangle not tilted out of the screen these give
// exactly the numbers the ray, the plane and the inverse world matrix give.
#include "engine/math/Vector2.h"

namespace engine {

struct OverlayMapping {
    enum class Kind : unsigned char {
        Affine,    // the functions below hold
        Parallel,  // the ray never meets the plane
        Flat,      // the world matrix has no inverse: map through the parents one by one
    };
    Kind kind = Kind::Parallel;
    float xx = 0, xy = 0, x0 = 0;  // local x = xx * screen x + xy * screen y + x0
    float yx = 0, yy = 0, y0 = 0;
    float ex = 0, ey = 0, e0 = 0;  // distance along the ray to the plane

    // The local point, or false when the ray does not meet the plane ahead.
    bool Map(Vector2 screen, Vector2& local) const {
        if (!(ex * screen.x + ey * screen.y + e0 > 0)) return false;
        local = {xx * screen.x + xy * screen.y + x0, yx * screen.x + yy * screen.y + y0};
        return true;
    }
};

}  // namespace engine
