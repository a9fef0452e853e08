#pragma once
// Bindings of the engine's asset handles and application facts that the game's scripts read:
// loaded text assets and sprites, and the application (facts, quit).
#include "engine/core/Object.h"
#include "engine/script/ScriptEnv.h"
#include "engine/script/TypeBindingInfo.h"

namespace StaticBindings {

// The script face of the engine's application facts; no instances.
class ApplicationFacts : public engine::Object {};

struct engine_TextAsset_Wrap {
    static engine::TypeBindingInfo GetRegisterInfo();
};
struct engine_Sprite_Wrap {
    static engine::TypeBindingInfo GetRegisterInfo();
};
struct engine_Application_Wrap {
    static engine::TypeBindingInfo GetRegisterInfo();
};

void RegisterEngineAssetTypes(engine::ScriptEnv& env);

}  // namespace StaticBindings
