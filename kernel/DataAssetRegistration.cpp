/*
 * Hands the one shared type registry to each folder's registration function in turn: screens, HUD,
 * then motion.
 */
#include "kernel/DataAssetRegistration.h"

#include "engine/assets/DataAssetTypes.h"
#include "hud/HudDataAssets.h"
#include "motion/MotionDataAssets.h"
#include "ui/screen/UIScreenDataAssets.h"

void RegisterDataAssetTypes() {
    auto& types = engine::DataAssetTypes::Instance();
    UIScreenDataAssets(types);
    HudDataAssets(types);
    MotionDataAssets(types);
}
