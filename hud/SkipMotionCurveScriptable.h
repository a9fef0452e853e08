#pragma once
// A data asset holding motion curve sets under their type names, authored outside the shell and
// shipped in the bundles. A set constructed by a script has no list until one is assigned.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/DataAsset.h"
#include "hud/SkipMotionCurveData.h"

class SkipMotionCurveScriptable : public engine::DataAsset {
public:
    using DataPtr = std::shared_ptr<SkipMotionCurveData>;

    SkipMotionCurveScriptable() = default;

    // Appends at the end; NullReferenceException when the asset has no list.
    void AddCurveData(DataPtr data);
    // The first set whose type name equals `typeName` exactly (none equals only none); null
    // entries are passed over. Null without a match or without a list.
    DataPtr GetCurveData(const std::optional<std::string>& typeName) const;

    std::optional<std::vector<DataPtr>> curveDataList;
};
