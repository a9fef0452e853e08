#pragma once
// Engine-aware null tests: an engine object that was destroyed counts as none although it is
// still referenced.
#include <memory>

#include "engine/core/EngineObject.h"
#include "engine/scene/SceneComponent.h"

class ComponentExtensions {
public:
    static bool IsNull(const std::shared_ptr<engine::EngineObject>& o) { return !engine::IsAlive(o); }
    static bool IsNull(const std::shared_ptr<engine::SceneComponent>& o) { return !engine::IsAlive(o); }
};
