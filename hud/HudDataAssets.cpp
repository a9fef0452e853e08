/*
 * Builds HUD data assets from their stored records. HudDataAssets registers one decoder per type
 * name; each decoder creates the asset and has ReadList fill its list through a reader for single
 * entries.
 */
#include "hud/HudDataAssets.h"

#include "engine/assets/DataAssetTypes.h"
#include "hud/AnimateFrameData.h"
#include "hud/SkipMotionCurveScriptable.h"

namespace {

// A curve set from its record; absent members keep their defaults.
void ReadCurveSet(const engine::DataAssetFields& f, SkipMotionCurveScriptable::DataPtr& set) {
    set = std::make_shared<SkipMotionCurveData>();
    f.Read("typeName", set->typeName);
    // The curves are read in place through their pointers, which relies on the SkipMotionCurveData
    // constructor having created all five.
    f.Read("curve_x_axial", *set->curve_x_axial);
    f.Read("curve_y_axial", *set->curve_y_axial);
    f.Read("curve_speed", *set->curve_speed);
    f.Read("curve_scale", *set->curve_scale);
    f.Read("curve_alpha", *set->curve_alpha);
    f.Read("duration", set->duration);
}

std::shared_ptr<engine::DataAsset> DecodeCurveSets(const engine::DataAssetFields& f) {
    auto asset = std::make_shared<SkipMotionCurveScriptable>();
    // The emplace gives a decoded asset a list even when it holds no sets, so AddCurveData works
    // on it, unlike on an asset constructed by a script.
    f.ReadList("curveDataList", asset->curveDataList.emplace(), &ReadCurveSet);
    return asset;
}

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

void HudDataAssets(engine::DataAssetTypes& types) {
    types.Register("SkipMotionCurveScriptable", &DecodeCurveSets);
    types.Register("AnimateFrameData", &DecodeFrameData);
}
