#pragma once
// The script form of a mesh modifier's OnMeshRebuild: the vertex buffer a script made.
#include <memory>

#include "engine/core/Exception.h"
#include "engine/ui/UIVertexBuffer.h"

namespace StaticBindings {

template <class M>
auto MeshHook() {
    return [](M& m, std::shared_ptr<engine::UIVertexBuffer> vb) {
        if (!vb) throw engine::ArgumentNullException("vertex buffer");
        m.OnMeshRebuild(*vb);
    };
}

}  // namespace StaticBindings
