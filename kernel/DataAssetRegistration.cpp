#include "kernel/DataAssetRegistration.h"

#include "engine/assets/DataAssetTypes.h"
#include "motion/MotionDataAssets.h"
#include "ui/screen/UIScreenDataAssets.h"

void RegisterDataAssetTypes() {
    auto& types = engine::DataAssetTypes::Instance();
    UIScreenDataAssets(types);
    MotionDataAssets(types);
}
