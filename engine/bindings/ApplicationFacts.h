#pragma once
// The script face of the engine's application facts (engine.Application); no instances.
#include "engine/core/Object.h"

namespace StaticBindings {

class ApplicationFacts : public engine::Object {};

}  // namespace StaticBindings
