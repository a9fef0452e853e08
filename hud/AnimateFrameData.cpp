/*
 * Finds frame entries by sprite name in a map built on demand, and registers a callback that
 * restores the default asset path.
 */
#include "hud/AnimateFrameData.h"

#include "engine/scene/Player.h"

std::string AnimateFrameData::SCRIPTABLE_PATH = "Config/FaceAnimateFrameData/FaceAnimateFrameData.asset";

namespace {
const bool joinsReset = engine::JoinsReset([] { AnimateFrameData::SCRIPTABLE_PATH = "Config/FaceAnimateFrameData/FaceAnimateFrameData.asset"; });
}

std::shared_ptr<AnimateFrameInfo> AnimateFrameData::GetFrameInfoByName(const std::string& name) {
    // Returning before the map is made keeps a lookup that comes too early from fixing an empty
    // map.
    if (!frameInfoList) return nullptr;
    if (!dict) {
        dict.emplace();
        for (const auto& info : *frameInfoList)
            if (info) dict->try_emplace(info->name, info);
    }
    auto it = dict->find(name);
    return it == dict->end() ? nullptr : it->second;
}
