#pragma once
// A finger-shape gesture: while enabled it records the strokes of pointer 0 (a press starts a
// line, moves while held add points) and matches the drawing against named templates (see
// engine/input/GestureRecognizer.h). Handlers of "lines updated" run once in each frame the
// drawing grew; handlers of "lines cleared" run when Reset clears it. Both get the component
// and an argument record. Main thread only.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/GestureRecognizer.h"
#include "engine/scene/SceneComponent.h"
#include "engine/ui/ImageGestureEventArgs.h"

namespace engine {

class ImageGesture : public SceneComponent {
public:
    using Handler = std::function<void(ImageGesture& sender, const ImageGestureEventArgs& args)>;

    float matchThreshold = GestureRecognizer::kDefaultThreshold;

    void AddLinesUpdatedHandler(Handler h) { updated_.push_back(std::move(h)); }
    void AddLinesClearedHandler(Handler h) { cleared_.push_back(std::move(h)); }
    int linesUpdatedHandlerCount() const { return static_cast<int>(updated_.size()); }
    int linesClearedHandlerCount() const { return static_cast<int>(cleared_.size()); }

    const std::vector<std::vector<Vector2>>& lines() const { return recognizer_.lines(); }
    void AddTemplate(std::string name, std::vector<Vector2> points) { recognizer_.AddTemplate(std::move(name), std::move(points)); }
    // Clears the lines and raises "lines cleared".
    void Reset();
    // The template the drawing matches, or none.
    std::optional<GestureTemplate> Match() const { return recognizer_.Match(matchThreshold); }

    void OnFrame() override;
    void OnDisabled() override { drawing_ = false; }
    void CopyFieldsTo(SceneComponent& clone) const override;

private:
    void Raise(const std::vector<Handler>& handlers);

    GestureRecognizer recognizer_;
    std::vector<Handler> updated_, cleared_;
    bool drawing_ = false;  // pointer 0 went down while enabled and is still down
};

}  // namespace engine
