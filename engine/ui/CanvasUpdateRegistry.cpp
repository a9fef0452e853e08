/*
 * Runs the per-frame rebuild of UI elements. Registration marks an element and appends a weak
 * reference to a queue; PerformUpdate takes the layout queue, sorts and serves it, then does the
 * same without sorting for graphics, and finally draws the canvases. The marks live in the
 * elements, while the queues and the canvas list live in the one registry that instance() returns.
 * Because graphics are taken only after layout was served, a graphic rebuild asked for during
 * layout still runs in the same pass.
 */
#include "engine/ui/CanvasUpdateRegistry.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "engine/scene/Player.h"
#include "engine/scene/ResetSlot.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"

namespace engine {

CanvasUpdateRegistry& CanvasUpdateRegistry::instance() {
    static ResetSlot<CanvasUpdateRegistry> registry;
    // Frame callbacks outlive resets: one serves whichever registry the world has now.
    static const int pass = Player::Get().AddFrameCallback([] { PerformUpdate(); }, FrameSlot::Draw);
    (void)pass;
    return *registry;
}

bool CanvasUpdateRegistry::Queue::Add(UICanvasElement& element, std::weak_ptr<UICanvasElement> self, const char* what) {
    if (serving) {
        log::Error(std::string("an element asked for a ") + what + " rebuild while that rebuild is running; refused");
        return false;
    }
    // The mark, not a search of the list, keeps a second registration from adding another entry;
    // the call still reports true.
    if (!element.queued_[index]) {
        element.queued_[index] = true;
        entries.push_back(std::move(self));
    }
    return true;
}

void CanvasUpdateRegistry::Queue::Remove(const UICanvasElement& element) {
    // The entry itself stays in the list, and Take passes over it because the mark is gone.
    element.queued_[index] = false;
    if (serving)
        for (auto& e : served)
            if (e.get() == &element) e.reset();
}

void CanvasUpdateRegistry::Queue::Take() {
    served.clear();
    for (auto& weak : entries) {
        auto e = weak.lock();
        // Released, removed, or a duplicate left by a removal and a new registration.
        if (!e || !e->queued_[index]) continue;
        // Clearing the mark here makes later duplicates fail the test above: register, remove,
        // register leaves two entries, and only the first is served. It also lets the element
        // register again once this queue has been served.
        e->queued_[index] = false;
        if (!e->IsElementDestroyed()) served.push_back(std::move(e));
    }
    entries.clear();
}

// Each stage finishes for all elements before the next begins, so an element in a later stage can
// rely on the earlier one being done everywhere. The completion calls follow in a loop of their
// own for the same reason.
void CanvasUpdateRegistry::Queue::Serve(CanvasUpdate first, CanvasUpdate last, void (UICanvasElement::*completed)()) {
    serving = true;
    auto call = [](auto&& fn) {
        // Each call is caught separately, so a throwing element neither skips the others nor
        // leaves `serving` set, which would refuse later registrations and passes.
        try {
            fn();
        } catch (...) {
            LogHookException();
        }
    };
    // An element unregistered during the pass has its slot emptied (Remove), so it is skipped.
    for (int stage = int(first); stage <= int(last); ++stage)
        for (size_t i = 0; i < served.size(); ++i)
            if (auto* e = served[i].get()) call([&] { e->OnLayoutRebuilt(CanvasUpdate(stage)); });
    for (size_t i = 0; i < served.size(); ++i)
        if (auto* e = served[i].get()) call([&] { (e->*completed)(); });
    served.clear();
    serving = false;
}

bool CanvasUpdateRegistry::RegisterCanvasElementForLayoutRebuild(const std::shared_ptr<UICanvasElement>& element) {
    return element && instance().layout_.Add(*element, element, "layout");
}

bool CanvasUpdateRegistry::RegisterCanvasElementForGraphicRebuild(const std::shared_ptr<UICanvasElement>& element) {
    return element && instance().graphics_.Add(*element, element, "graphic");
}

bool CanvasUpdateRegistry::RegisterCanvasElementForGraphicRebuild(UICanvasElement& element, std::weak_ptr<UICanvasElement> self) {
    return instance().graphics_.Add(element, std::move(self), "graphic");
}

void CanvasUpdateRegistry::UnregisterCanvasElementForRebuild(const UICanvasElement& element) {
    auto& r = instance();
    r.layout_.Remove(element);
    r.graphics_.Remove(element);
}

namespace {
// An element without a transform, or at the root, counts 0 and so sorts first.
int ParentCount(const UICanvasElement& e) {
    int n = 0;
    auto t = e.elementTransform();
    for (Transform* p = t ? t->parentPtr() : nullptr; p; p = p->parentPtr()) ++n;
    return n;
}
}  // namespace

void CanvasUpdateRegistry::PerformUpdate() {
    auto& r = instance();
    if (r.layout_.serving || r.graphics_.serving) {
        log::Error("a canvas update was asked for from inside a canvas update; refused");
        return;
    }
    r.layout_.Take();
    if (!r.layout_.served.empty()) {
        // Parents lay out before their children.
        std::vector<std::pair<int, std::shared_ptr<UICanvasElement>>> byDepth;
        byDepth.reserve(r.layout_.served.size());
        // std::move is only a cast, so ParentCount reads the element before the pair takes over
        // the pointer.
        for (auto& e : r.layout_.served) byDepth.emplace_back(ParentCount(*e), std::move(e));
        // Stability keeps registration order among elements of equal depth.
        std::stable_sort(byDepth.begin(), byDepth.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        for (size_t i = 0; i < byDepth.size(); ++i) r.layout_.served[i] = std::move(byDepth[i].second);
        r.layout_.Serve(CanvasUpdate::Prelayout, CanvasUpdate::PostLayout, &UICanvasElement::OnLayoutCompleted);
    }
    r.graphics_.Take();
    if (!r.graphics_.served.empty())
        r.graphics_.Serve(CanvasUpdate::PreRender, CanvasUpdate::LatePreRender, &UICanvasElement::OnGraphicUpdateCompleted);
    std::erase_if(r.canvases_, [](const std::weak_ptr<Canvas>& c) { return c.expired(); });
    // Indexing and reading the size anew each turn keeps the loop valid if a Draw adds or removes
    // canvases; the locked pointer keeps the current one alive meanwhile.
    for (size_t i = 0; i < r.canvases_.size(); ++i)
        if (auto c = r.canvases_[i].lock(); IsAlive(c) && c->isActiveAndEnabled()) c->Draw();
}

void CanvasUpdateRegistry::AddCanvas(const std::shared_ptr<Canvas>& canvas) {
    for (auto& c : canvases_)
        if (c.lock() == canvas) return;
    canvases_.push_back(canvas);
}

void CanvasUpdateRegistry::RemoveCanvas(const Canvas& canvas) {
    // Entries whose canvas is already gone are dropped along the way.
    std::erase_if(canvases_, [&](const std::weak_ptr<Canvas>& c) { return c.expired() || c.lock().get() == &canvas; });
}

}  // namespace engine
