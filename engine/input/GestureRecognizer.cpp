/*
 * Compares a drawn path with stored point lists by reducing both to the same number of points and
 * averaging the distance between pairs. BeginLine, AddPoint and AddTemplate only store raw points;
 * nothing is normalised until Match runs. Match sends both sides through Normalised, which
 * resamples first and scales second, and it changes no state.
 */
#include "engine/input/GestureRecognizer.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Exception.h"

namespace engine {

namespace {

float PathLength(const std::vector<Vector2>& path) {
    float total = 0;
    for (size_t i = 1; i < path.size(); ++i) total += Vector2::Distance(path[i - 1], path[i]);
    return total;
}

// kSamples points evenly spaced along the path; empty for a path without length.
std::vector<Vector2> Resample(const std::vector<Vector2>& path) {
    const float length = PathLength(path);
    // Written as a negation so that a NaN length is refused along with zero.
    if (!(length > 0) || !std::isfinite(length)) return {};
    const float step = length / (GestureRecognizer::kSamples - 1);
    std::vector<Vector2> out{path.front()};
    out.reserve(GestureRecognizer::kSamples);
    float carried = 0;  // distance walked since the last sample
    for (size_t i = 1; i < path.size() && static_cast<int>(out.size()) < GestureRecognizer::kSamples; ++i) {
        Vector2 a = path[i - 1];
        const Vector2 b = path[i];
        float d = Vector2::Distance(a, b);
        while (carried + d >= step && static_cast<int>(out.size()) < GestureRecognizer::kSamples) {
            // Only the part of the step not yet walked is taken from this segment: with step 1,
            // carried 0.4 and d 2, t is 0.3, so the sample lies 0.6 along it and 1.4 remains for
            // the next pass.
            float t = (step - carried) / d;
            a = Vector2::LerpUnclamped(a, b, t);
            out.push_back(a);
            d = Vector2::Distance(a, b);
            carried = 0;
        }
        // Rounding can leave the last sample just short of the end; the fill after the loop then
        // supplies the path's final point.
        carried += d;
    }
    while (static_cast<int>(out.size()) < GestureRecognizer::kSamples) out.push_back(path.back());
    return out;
}

void IntoUnitBox(std::vector<Vector2>& points) {
    Vector2 lo = points.front(), hi = points.front();
    for (auto p : points) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    // One divisor serves both axes, so a 4 by 2 box becomes 1 by 0.5 and stays against the origin
    // rather than centred.
    const float side = std::max(hi.x - lo.x, hi.y - lo.y);
    for (auto& p : points) p = (p - lo) / side;  // side > 0: the path has length
}

std::vector<Vector2> Normalised(const std::vector<Vector2>& path) {
    auto points = Resample(path);
    if (!points.empty()) IntoUnitBox(points);
    return points;
}

}  // namespace

void GestureRecognizer::BeginLine(Vector2 p) { lines_.push_back({p}); }

// BeginLine starts each line with a point, so the inner back() has one to read.
bool GestureRecognizer::AddPoint(Vector2 p) {
    if (lines_.empty() || lines_.back().back() == p) return false;
    lines_.back().push_back(p);
    return true;
}

void GestureRecognizer::AddTemplate(std::string name, std::vector<Vector2> points) {
    if (!(PathLength(points) > 0)) throw ArgumentException("a gesture template needs two distinct points");
    // A replaced template keeps its place in the list, which decides ties in Match: the earlier
    // one wins.
    for (auto& t : templates_)
        if (t.name == name) {
            t.points = std::move(points);
            return;
        }
    templates_.push_back({std::move(name), std::move(points)});
}

std::optional<GestureTemplate> GestureRecognizer::Match(float threshold) const {
    std::vector<Vector2> drawn;
    // The jump from one line's end to the next line's start becomes part of the path and receives
    // samples too.
    for (const auto& line : lines_) drawn.insert(drawn.end(), line.begin(), line.end());
    const auto shape = Normalised(drawn);
    if (shape.empty()) return std::nullopt;
    const GestureTemplate* best = nullptr;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (const auto& t : templates_) {
        const auto other = Normalised(t.points);
        float sum = 0;
        for (int i = 0; i < kSamples; ++i) sum += Vector2::Distance(shape[static_cast<size_t>(i)], other[static_cast<size_t>(i)]);
        const float mean = sum / kSamples;
        if (mean < bestDistance) bestDistance = mean, best = &t;
    }
    if (!best || !(bestDistance <= threshold)) return std::nullopt;
    return *best;
}

}  // namespace engine
