/*
 * Supplies the bundle-backed loader that ApplicationTs uses by default.
 */
#include "kernel/BundleScriptLoader.h"

#include "resources/GAssetBundleLoader.h"

std::shared_ptr<engine::IScriptLoader> MakeBundleScriptLoader() { return std::make_shared<GAssetBundleLoader>(); }
