#pragma once
// A drawable UI element: a colour, a material, a mesh it builds from its rectangle, and whether
// pointer raycasts may hit it. Headless, "drawing" is the state tests and tools read.
//
// While enabled a graphic is registered with its canvas (the nearest one on its object or
// above), which gives it its depth when the canvas draws after the frame's late hooks: its place
// in the canvas's drawing order, −1 until it is first drawn and while it is culled.
//
// Changes mark the graphic dirty (vertices, material, layout); the canvas update registry then
// rebuilds it once in that frame's update: the mesh is cleared, filled by OnMeshRebuild and then
// handed to every UIMeshModifier on the object, in component order. RebuildImmediately does the
// same at once for one graphic. Main thread only.
#include <cstdint>
#include <memory>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/scene/SceneComponent.h"
#include "engine/ui/UICanvasElement.h"
#include "engine/ui/UIVertexBuffer.h"

namespace engine {

class Camera;
class Canvas;
class Material;
class Texture;
class UIRect;

class UIGraphic : public SceneComponent, public UICanvasElement {
public:
    bool raycastTarget = true;

    Color color() const { return color_; }
    void SetColor(Color c);

    // The canvas this graphic draws on: the nearest one on its object or above.
    std::shared_ptr<Canvas> canvas() const;
    int depth() const { return depth_; }
    // Set by a culling mask above (see UIRectMask): a culled graphic is not drawn or hit.
    bool culled() const { return culled_; }
    // The colour's alpha times the alphas of the canvas groups above (see CanvasGroup).
    float inheritedAlpha() const;

    // The graphic's own material, or defaultMaterial() when it has none.
    std::shared_ptr<Material> material() const;
    void SetMaterial(std::shared_ptr<Material> m);
    bool hasOwnMaterial() const { return material_ != nullptr; }
    virtual std::shared_ptr<Material> defaultMaterial() const;
    // The texture the graphic shows; the white texture unless a graphic type has its own.
    virtual std::shared_ptr<Texture> mainTexture() const;

    // Whether a screen point that lies in the graphic's rectangle hits it: every canvas group
    // from its object up to its canvas blocks raycasts and every hit-test filter there agrees.
    virtual bool Raycast(Vector2 screenPoint, const std::shared_ptr<Camera>& eventCamera) const;

    // Marking for the next canvas update.
    void SetAllDirty();
    virtual void SetLayoutDirty();
    virtual void SetVerticesDirty();
    virtual void SetMaterialDirty();
    bool verticesDirty() const { return verticesDirty_; }
    bool materialDirty() const { return materialDirty_; }

    // The mesh of the last rebuild.
    const UIVertexBuffer& mesh() const { return mesh_; }
    // Builds the mesh now, whether dirty or not, and clears the vertices' dirty mark.
    void RebuildImmediately();
    // Fills the cleared buffer: by default one quad over the rectangle in the graphic's colour,
    // texture coordinates (0, 0) to (1, 1).
    virtual void OnMeshRebuild(UIVertexBuffer& vb);

    // Canvas update: at PreRender the dirty parts are rebuilt.
    void OnLayoutRebuilt(CanvasUpdate stage) override;
    std::shared_ptr<Transform> elementTransform() const override { return transform(); }
    bool IsElementDestroyed() const override { return IsDestroyed(); }

    void OnEnabled() override;
    void OnDisabled() override;

    void CopyFieldsTo(SceneComponent& clone) const override {
        auto& c = static_cast<UIGraphic&>(clone);
        c.color_ = color_, c.raycastTarget = raycastTarget, c.material_ = material_;
    }

    // The UI rectangle on the graphic's object, or null; no reference taken.
    const UIRect* rectangle() const;

protected:
    // Called for the material's dirty mark at a rebuild; nothing is drawn headless.
    virtual void UpdateMaterial() {}

private:
    friend class Canvas;
    void RequestRebuild();
    void UpdateGeometry();

    Color color_{1, 1, 1, 1};
    std::shared_ptr<Material> material_;
    UIVertexBuffer mesh_;
    int depth_ = -1;
    bool culled_ = false;
    bool verticesDirty_ = true;
    bool materialDirty_ = true;
    // The rectangle found on the object, until a component comes or goes anywhere.
    mutable const UIRect* rect_ = nullptr;
    mutable uint64_t rectFoundAt_ = ~uint64_t(0);
    // Whether the object has mesh modifiers, the same way.
    bool anyModifier_ = false;
    uint64_t modifiersSeenAt_ = ~uint64_t(0);
    std::weak_ptr<UICanvasElement> self_;  // what the rebuild queue holds, made once
    // Whether a canvas group or a hit-test filter sits on the object or above, as of the
    // hierarchy and component changes seen.
    mutable bool chainHasChecks_ = true;
    mutable uint64_t chainSeenAt_[2] = {~uint64_t(0), ~uint64_t(0)};
    std::weak_ptr<Canvas> registeredWith_;
    const Canvas* registeredCanvas_ = nullptr;  // the same canvas, for comparison only
};

}  // namespace engine
