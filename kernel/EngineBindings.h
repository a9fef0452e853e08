#pragma once
// Bindings of the engine layer's types that scripts need, registered before the system's own.
// Script names live under the namespace "engine" (native.engine.Vector2).
namespace engine {
class ScriptEnv;
}

namespace StaticBindings {

void RegisterEngineTypes(engine::ScriptEnv& env);

}  // namespace StaticBindings
