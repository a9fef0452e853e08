#pragma once
// The script loader the host creates: script modules read as text assets out of the bundles.
#include <memory>

#include "engine/script/IScriptLoader.h"

std::shared_ptr<engine::IScriptLoader> MakeBundleScriptLoader();
