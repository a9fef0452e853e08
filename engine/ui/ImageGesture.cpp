/*
 * Feeds pointer 0 into the stroke recognizer frame by frame and tells the handlers when the
 * drawing grows or is cleared.
 */
#include "engine/ui/ImageGesture.h"

#include "engine/input/Input.h"

namespace engine {

void ImageGesture::Reset() {
    // Cleared before raising, so the handlers are told of an empty drawing.
    recognizer_.Clear();
    Raise(cleared_);
}

void ImageGesture::OnFrame() {
    const Input& in = Input::Get();
    bool grew = false;
    if (in.GetMouseButtonDown(0)) {
        recognizer_.BeginLine(in.MousePosition());
        drawing_ = grew = true;
    } else if (drawing_ && in.GetMouseButton(0)) {
        // Needs a press seen while enabled: a button already held when the component is enabled
        // adds nothing.
        grew = recognizer_.AddPoint(in.MousePosition());
    }
    if (in.GetMouseButtonUp(0) || !in.GetMouseButton(0)) drawing_ = false;
    if (grew) Raise(updated_);
}

void ImageGesture::Raise(const std::vector<Handler>& handlers) {
    ImageGestureEventArgs args;
    for (const auto& line : recognizer_.lines()) ++args.lineCount, args.pointCount += static_cast<int>(line.size());
    auto snapshot = handlers;  // a handler may add handlers
    for (auto& h : snapshot)
        if (h) h(*this, args);
}

// Templates and threshold go to the clone; the handlers and the strokes drawn so far do not.
void ImageGesture::CopyFieldsTo(SceneComponent& clone) const {
    auto& c = static_cast<ImageGesture&>(clone);
    c.matchThreshold = matchThreshold;
    for (const auto& t : recognizer_.templates()) c.recognizer_.AddTemplate(t.name, t.points);
}

}  // namespace engine
