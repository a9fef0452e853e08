#pragma once
// The objects the engine itself makes and destroys: scene objects, components, object
// templates and assets. A parameter typed as an engine object takes only these; the system's
// own plain classes derive from Object alone.
#include "engine/core/Object.h"

namespace engine {

class EngineObject : public Object {
public:
    using Object::Object;
};

}  // namespace engine
