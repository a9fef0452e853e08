#pragma once
// A UI canvas: the root of a tree of UI graphics, with its sorting among other canvases.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/scene/SceneComponent.h"
#include "engine/ui/OverlayMapping.h"

namespace engine {

class Camera;
class SceneObject;
class UIGraphic;
class UIRect;

enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

class Canvas : public SceneComponent {
public:
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    bool overrideSorting = false;
    int sortingOrder = 0;
    std::string sortingLayerName = "Default";
    int sortingLayerID = 0;
    float scaleFactor = 1;
    float planeDistance = 100;
    std::weak_ptr<Camera> worldCamera;
    int targetDisplay = 0;  // screen-overlay canvases; a camera canvas shows on its camera's

    // The nearest canvas at or above this one (itself when it is a root canvas).
    bool isRootCanvas() const;
    // A root canvas driven by its render mode: a screen-overlay canvas (or a camera canvas
    // without a live camera) spans the screen in pixels, its centre at the screen's centre and
    // its scale the scale factor; a camera canvas faces its camera at `planeDistance`, scaled
    // to fill the camera's view. Its rectangle measures the screen (or the camera's pixel
    // rect) over the scale factor, which comes from a CanvasScaler on the same object when
    // there is one. World-space and nested canvases are left as they are.
    void ApplyRootLayout();
    // The display this canvas shows on.
    int displayIndex() const;

    // The graphics registered with this canvas (enabled, with this as their nearest canvas),
    // in registration order; entries of graphics released unregistered have expired.
    const std::vector<std::weak_ptr<UIGraphic>>& graphics() const { return graphics_; }
    // The live ones among them, in the same order, without taking a reference: `visit(UIGraphic&)`
    // must not register or unregister graphics.
    template <class Visit>
    void ForEachGraphic(Visit visit) const {
        for (size_t i = 0; i < graphics_.size(); ++i)
            if (!graphics_[i].expired()) visit(*graphicPtrs_[i]);
    }
    // What a screen-overlay raycast needs to test a registered graphic's rectangle: one entry
    // per live one, in registration order. The list is made again when, since it was made, a
    // transform whose world values were read, a rectangle's layout, a component, the hierarchy
    // or the registered graphics changed; a list handed out stays whole (and holds while
    // IsCurrent says so) even when a newer one is made meanwhile.
    struct OverlayHit {
        UIGraphic* graphic;  // alive while the list is current
        std::weak_ptr<UIGraphic> weak;
        const UIRect* rectangle;  // null: never hit
        OverlayMapping mapping;
        Rect rect;
        // RectUtility::RectangleContainsScreenPoint without a camera.
        bool Contains(Vector2 screen) const {
            if (mapping.kind != OverlayMapping::Kind::Affine) return ContainsOtherwise(screen);
            Vector2 local;
            return mapping.Map(screen, local) && rect.Contains(local);
        }
        bool ContainsOtherwise(Vector2 screen) const;
    };
    struct Stamps {
        uint64_t world = 0, layout = 0, hierarchy = 0, components = 0, graphics = 0;
        bool operator==(const Stamps&) const = default;
    };
    // An entry's test packed on its own, when its mapping is affine: the ray meets the plane
    // ahead where ex * x + ey * y + e0 > 0, and the local point (xx * x + xy * y + x0,
    // yx * x + yy * y + y0) lies in [xMin, xMax) x [yMin, yMax): OverlayHit::Contains, without
    // branches. Entries of the other kinds never pass it.
    struct OverlayTest {
        float xx = 0, xy = 0, x0 = 0, yx = 0, yy = 0, y0 = 0, ex = 0, ey = 0, e0 = -1;
        float xMin = 0, yMin = 0, xMax = 0, yMax = 0;
        bool Passes(Vector2 p) const {
            const float lx = xx * p.x + xy * p.y + x0, ly = yx * p.x + yy * p.y + y0;
            return (ex * p.x + ey * p.y + e0 > 0) & (lx >= xMin) & (lx < xMax) & (ly >= yMin) & (ly < yMax);
        }
    };
    // Where on the screen an entry can be hit at most: its rectangle's footprint, a little
    // widened (the exact test decides); everywhere when that is not a finite box.
    struct OverlayBox {
        float x0, y0, x1, y1;
        bool Holds(Vector2 p) const { return (p.x >= x0) & (p.x <= x1) & (p.y >= y0) & (p.y <= y1); }
    };
    struct OverlayHitList {
        std::vector<OverlayHit> hits;
        std::vector<OverlayBox> boxes;   // one per entry
        std::vector<OverlayTest> tests;  // one per entry
        bool allAffine = true;           // else Contains decides for the others
        Stamps madeAt;
    };
    std::shared_ptr<const OverlayHitList> overlayHits() const;
    bool IsCurrent(const OverlayHitList& list) const { return list.madeAt == StampsNow(); }

    void RegisterGraphic(const std::shared_ptr<UIGraphic>& graphic);
    void UnregisterGraphic(UIGraphic& graphic);
    // Decides culling (see UIRectMask) and gives every registered graphic that is not culled
    // its depth: its place in the subtree's depth-first order; culled ones get −1. The canvas
    // update registry calls it for every enabled canvas at the end of its pass. Without culling
    // masks the outcome depends only on the hierarchy and on the registered graphics, so the
    // subtree is walked again only after either changed.
    void Draw();

    void OnEnabled() override;
    void OnDisabled() override;

    // Runs the canvas update registry's pass now: dirty layouts and graphics are rebuilt and
    // the canvases draw.
    static void ForceUpdateCanvases();

    void CopyFieldsTo(SceneComponent& clone) const override {
        auto& c = static_cast<Canvas&>(clone);
        c.renderMode = renderMode, c.overrideSorting = overrideSorting, c.sortingOrder = sortingOrder;
        c.sortingLayerName = sortingLayerName, c.sortingLayerID = sortingLayerID, c.scaleFactor = scaleFactor;
        c.planeDistance = planeDistance, c.worldCamera = worldCamera, c.targetDisplay = targetDisplay;
    }

private:
    void DrawSubtree(const SceneObject& object, bool masked, int& next);

    std::vector<std::weak_ptr<UIGraphic>> graphics_;
    std::vector<UIGraphic*> graphicPtrs_;  // in step with graphics_, read only while an entry lives
    uint64_t graphicChanges_ = 0;  // registrations and unregistrations
    // What the last walk saw; none yet.
    struct Drawn {
        uint64_t hierarchy = 0, graphics = 0;
        bool valid = false;
    } drawn_;
    Stamps StampsNow() const;
    mutable std::shared_ptr<OverlayHitList> overlayHits_;
};

}  // namespace engine
