#pragma once
// The frame-duration data asset of the face animator: a list of sprite names with durations,
// looked up by name through a map built on the first lookup (later list changes are not seen;
// of two entries of one name the first wins). Main thread only.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/DataAsset.h"
#include "hud/AnimateFrameInfo.h"

class AnimateFrameData : public engine::DataAsset {
public:
    using FrameInfoList = std::vector<std::shared_ptr<AnimateFrameInfo>>;

    // The asset path under which the frame-duration asset is loaded; scripts may change it.
    static std::string SCRIPTABLE_PATH;

    // None until assigned; a decoded asset always holds a list.
    std::optional<FrameInfoList> frameInfoList;

    // None without a list or an entry of that name.
    std::shared_ptr<AnimateFrameInfo> GetFrameInfoByName(const std::string& name);

private:
    std::optional<std::map<std::string, std::shared_ptr<AnimateFrameInfo>>> dict;
};
