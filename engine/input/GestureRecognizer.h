#pragma once
// Lines drawn by a pointer and the named templates they are matched against.
//
// Matching joins the lines in drawing order into one path, resamples it and each template to
// kSamples points evenly spaced along their length, moves each into a unit box (its larger
// side scaled to 1, proportions kept) and takes the mean distance of corresponding points.
// The closest template wins if that distance is at most the threshold. Scale and place do not
// matter; drawing direction does.
#include <optional>
#include <string>
#include <vector>

#include "engine/input/GestureTemplate.h"
#include "engine/math/Vector2.h"

namespace engine {

class GestureRecognizer {
public:
    static constexpr int kSamples = 32;
    static constexpr float kDefaultThreshold = 0.15f;

    void BeginLine(Vector2 p);
    // False when there is no line yet or p repeats the line's last point.
    bool AddPoint(Vector2 p);
    void Clear() { lines_.clear(); }
    const std::vector<std::vector<Vector2>>& lines() const { return lines_; }

    // A template needs two distinct points (ArgumentException otherwise); a name given again
    // replaces that template.
    void AddTemplate(std::string name, std::vector<Vector2> points);
    const std::vector<GestureTemplate>& templates() const { return templates_; }

    // The best template within `threshold`, or none (also when nothing is drawn).
    std::optional<GestureTemplate> Match(float threshold = kDefaultThreshold) const;

private:
    std::vector<std::vector<Vector2>> lines_;
    std::vector<GestureTemplate> templates_;
};

}  // namespace engine
