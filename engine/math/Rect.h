/*
 * Stores a rectangle as a corner and a size, and derives edges, centre and hit tests from those
 * four floats on demand. A negative width or height is accepted: the edge getters swap sides, and
 * Contains and Overlaps go through them, so both test the covered area either way. Position, size
 * and equality use the fields as stored.
 */
#pragma once
// Axis-aligned 2-D rectangle, a plain value: position (x, y) of the minimum corner and size.
#include "engine/math/Vector2.h"

namespace engine {

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float w, float h) : x(x_), y(y_), width(w), height(h) {}
    constexpr Rect(Vector2 position, Vector2 size) : x(position.x), y(position.y), width(size.x), height(size.y) {}

    static constexpr Rect zero() { return {}; }
    static constexpr Rect MinMaxRect(float xmin, float ymin, float xmax, float ymax) { return {xmin, ymin, xmax - xmin, ymax - ymin}; }

    // With x = 5 and width = -2 the covered span is 3 to 5, so xMin gives 3 and xMax gives 5.
    float xMin() const { return width < 0 ? x + width : x; }
    float xMax() const { return width < 0 ? x : x + width; }
    float yMin() const { return height < 0 ? y + height : y; }
    float yMax() const { return height < 0 ? y : y + height; }
    // Keeps x + width in place, so the sum is taken before x changes: x = 1, width = 4 and v = 2
    // give width 3.
    void SetXMin(float v) { float m = x + width; x = v; width = m - v; }
    void SetXMax(float v) { width = v - x; }
    void SetYMin(float v) { float m = y + height; y = v; height = m - v; }
    void SetYMax(float v) { height = v - y; }
    Vector2 position() const { return {x, y}; }
    Vector2 size() const { return {width, height}; }
    Vector2 center() const { return {x + width / 2, y + height / 2}; }
    Vector2 min() const { return {xMin(), yMin()}; }
    Vector2 max() const { return {xMax(), yMax()}; }
    void SetPosition(Vector2 p) { x = p.x, y = p.y; }
    void SetSize(Vector2 s) { width = s.x, height = s.y; }
    void SetCenter(Vector2 c) { x = c.x - width / 2, y = c.y - height / 2; }
    void Set(float nx, float ny, float w, float h) { x = nx, y = ny, width = w, height = h; }

    // Min edges inclusive, max edges exclusive.
    bool Contains(Vector2 p) const { return p.x >= xMin() && p.x < xMax() && p.y >= yMin() && p.y < yMax(); }
    // The strict comparisons leave out rectangles that merely share an edge.
    bool Overlaps(const Rect& o) const {
        return o.xMax() > xMin() && o.xMin() < xMax() && o.yMax() > yMin() && o.yMin() < yMax();
    }

    // Exact comparison, unlike Vector2's: the same area stored with a negative size is unequal.
    friend bool operator==(const Rect& a, const Rect& b) {
        return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
    }
    friend bool operator!=(const Rect& a, const Rect& b) { return !(a == b); }
};

}  // namespace engine
