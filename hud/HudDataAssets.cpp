#include "hud/HudDataAssets.h"

#include "engine/assets/DataAssetTypes.h"
#include "hud/AnimateFrameData.h"

namespace {

void ReadFrameInfo(const engine::DataAssetFields& f, std::shared_ptr<AnimateFrameInfo>& entry) {
    entry = std::make_shared<AnimateFrameInfo>("", 0.0f);
    f.Read("name", entry->name);
    f.Read("duration", entry->duration);
}

std::shared_ptr<engine::DataAsset> DecodeFrameData(const engine::DataAssetFields& f) {
    auto data = std::make_shared<AnimateFrameData>();
    f.ReadList("frameInfoList", data->frameInfoList.emplace(), &ReadFrameInfo);
    return data;
}

}  // namespace

void HudDataAssets(engine::DataAssetTypes& types) { types.Register("AnimateFrameData", &DecodeFrameData); }
