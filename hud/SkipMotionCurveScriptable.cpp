/*
 * Appends curve sets to the asset's list and finds them by scanning from the front, so of two sets
 * with the same type name the earlier one is returned.
 */
#include "hud/SkipMotionCurveScriptable.h"

#include "engine/core/Exception.h"

void SkipMotionCurveScriptable::AddCurveData(DataPtr data) {
    if (!curveDataList) throw engine::NullReferenceException("the curve set asset has no curveDataList");
    curveDataList->push_back(std::move(data));
}

SkipMotionCurveScriptable::DataPtr SkipMotionCurveScriptable::GetCurveData(const std::optional<std::string>& typeName) const {
    if (!curveDataList) return nullptr;
    for (const auto& d : *curveDataList)
        if (d && d->typeName == typeName) return d;
    return nullptr;
}
