#pragma once
// A component that changes the mesh of the graphic on its object: after the graphic has filled
// its buffer, every modifier on the object gets OnMeshRebuild with it, in component order,
// enabled or not (a modifier that should rest while disabled checks that itself). Enabling or
// disabling a modifier marks the graphic's vertices dirty. Main thread only.
#include "engine/scene/SceneComponent.h"

namespace engine {

class UIVertexBuffer;

class UIMeshModifier : public SceneComponent {
public:
    virtual void OnMeshRebuild(UIVertexBuffer& vb) { (void)vb; }

    void OnEnabled() override;
    void OnDisabled() override;

protected:
    // Marks the graphic on this object for a mesh rebuild.
    void SetGraphicDirty() const;
};

}  // namespace engine
