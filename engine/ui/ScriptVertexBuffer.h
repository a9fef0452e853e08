#pragma once
// A vertex buffer held by reference, for scripts that build a mesh of their own and hand it to
// a mesh hook (a modifier's OnMeshRebuild). Main thread only.
#include "engine/core/Object.h"
#include "engine/ui/UIVertexBuffer.h"

namespace engine {

class ScriptVertexBuffer : public Object {
public:
    UIVertexBuffer buffer;
};

}  // namespace engine
