#pragma once
// A tween configuration asset: a fly curve and a JSON text of parameters, both read by the
// scripts. Bundles store it as a data asset of type "TweenConfig" (the curve in its JSON form).
#include <memory>
#include <string>

#include "engine/math/AnimationCurve.h"
#include "engine/render/DataAsset.h"

class TweenConfig : public engine::DataAsset {
public:
    std::shared_ptr<engine::AnimationCurve> GetCure() const { return FlyCure; }
    std::string GetJson() const { return JsonParameters; }

    std::shared_ptr<engine::AnimationCurve> FlyCure;
    std::string JsonParameters;
};
