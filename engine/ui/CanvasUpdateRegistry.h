#pragma once
// The canvas update registry: elements queue themselves for a layout rebuild or a graphic
// rebuild when something about them changed, and one pass serves both queues, once a frame
// after the late hooks (before the canvases draw) or at once through Canvas::ForceUpdateCanvases.
//
// The pass: the layout queue, shallowest transform first, gets OnLayoutRebuilt(Prelayout), then
// (Layout), then (PostLayout) for every element, then OnLayoutCompleted for every element; the
// graphic queue gets OnLayoutRebuilt(PreRender), then (LatePreRender), then
// OnGraphicUpdateCompleted; last, every enabled canvas draws (culling and depths). An element is
// queued once however often it registers; a destroyed or released one is dropped unserved; one
// unregistered during the pass is not served again. An exception escaping an element is logged
// and the pass goes on.
//
// While a queue is being served, registering for that same queue is refused with an error in
// the log (the element would never be served), and starting a pass from inside a pass is
// refused the same way. Main thread only.
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/ui/UICanvasElement.h"

namespace engine {

class Canvas;

class CanvasUpdateRegistry {
public:
    static CanvasUpdateRegistry& instance();

    // True when the element was queued now or already; false when refused.
    static bool RegisterCanvasElementForLayoutRebuild(const std::shared_ptr<UICanvasElement>& element);
    static bool RegisterCanvasElementForGraphicRebuild(const std::shared_ptr<UICanvasElement>& element);
    // Leaves both queues.
    static void UnregisterCanvasElementForRebuild(const UICanvasElement& element);
    static bool IsRebuildingLayout() { return instance().layout_.serving; }
    static bool IsRebuildingGraphics() { return instance().graphics_.serving; }
    static bool IsQueuedForLayoutRebuild(const UICanvasElement& element) { return element.queued_[0]; }
    static bool IsQueuedForGraphicRebuild(const UICanvasElement& element) { return element.queued_[1]; }
    // The same registration for an element that hands over a weak reference to itself.
    static bool RegisterCanvasElementForGraphicRebuild(UICanvasElement& element, std::weak_ptr<UICanvasElement> self);

    // One pass over both queues, then the canvases draw.
    static void PerformUpdate();

    // Canvases drawn at the end of each pass (Canvas does this while enabled).
    void AddCanvas(const std::shared_ptr<Canvas>& canvas);
    void RemoveCanvas(const Canvas& canvas);
    // Live culling masks: canvases look for masks only while there are any.
    void CountRectMask(int delta) { rectMasks_ += delta; }
    bool anyRectMask() const { return rectMasks_ > 0; }
    // Changes of rectangles' layouts (UIRect::anyLayoutChanges).
    void CountLayoutChange() { ++layoutChanges_; }
    uint64_t layoutChanges() const { return layoutChanges_; }

private:
    struct Queue {
        explicit Queue(int i) : index(i) {}
        int index;  // which of an element's marks is this queue's
        // In registration order; an entry counts only while its element holds this queue's
        // mark (removal just clears the mark, and a later registration appends a fresh entry).
        std::vector<std::weak_ptr<UICanvasElement>> entries;
        std::vector<std::shared_ptr<UICanvasElement>> served;  // held for the pass, reused
        bool serving = false;
        bool Add(UICanvasElement& element, std::weak_ptr<UICanvasElement> self, const char* what);
        void Remove(const UICanvasElement& element);
        // Moves the live entries into `served` and empties the queue.
        void Take();
        void Serve(CanvasUpdate first, CanvasUpdate last, void (UICanvasElement::*completed)());
    };

    Queue layout_{0}, graphics_{1};
    std::vector<std::weak_ptr<Canvas>> canvases_;
    int rectMasks_ = 0;
    uint64_t layoutChanges_ = 0;
};

}  // namespace engine
