/*
 * Zeroes the count, unloads a live bundle, then drops the pointer.
 */
#include "resources/LoadedAssetBundle.h"

void LoadedAssetBundle::Unload() {
    referencedCount = 0;
    if (engine::IsAlive(assetBundle)) assetBundle->Unload(false);
    assetBundle.reset();
}
