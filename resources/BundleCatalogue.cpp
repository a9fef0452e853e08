/*
 * Keeps the current bundle catalogue and builds the configuration file's path.
 */
#include "resources/BundleCatalogue.h"

#include "engine/core/Runtime.h"
#include "engine/scene/ResetSlot.h"

namespace Rare {

namespace {
// Held weakly: registering does not keep a catalogue alive, and Current gives null once its owner
// drops it.
engine::ResetSlot<std::weak_ptr<BundleCatalogue>>& Slot() {
    static engine::ResetSlot<std::weak_ptr<BundleCatalogue>> slot;
    return slot;
}
}  // namespace

std::shared_ptr<BundleCatalogue> BundleCatalogue::Current() { return Slot()->lock(); }

void BundleCatalogue::Register(const std::shared_ptr<BundleCatalogue>& catalogue) { *Slot() = catalogue; }

std::string AppConfigJSONPath() {
    const std::string& base = engine::App().streamingAssetsPath;
    // Both "data" and "data/" give "data/app_config.json".
    if (!base.empty() && base.back() == '/') return base + kAppConfigFileName;
    return base + "/" + kAppConfigFileName;
}

}  // namespace Rare
