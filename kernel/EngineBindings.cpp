#include "kernel/EngineBindings.h"

#include "engine/script/ScriptEnv.h"

namespace StaticBindings {

void RegisterEngineTypes(engine::ScriptEnv&) {}

}  // namespace StaticBindings
