/*
 * Fills an atlas record and looks sprites up by their cleaned name.
 */
#include "resources/AtlasInfo.h"

namespace {
// "Hero(Clone)(Clone)" becomes "Hero"; the search restarts after each removal until none is left.
std::string WithoutClone(std::string name) {
    static const std::string clone = "(Clone)";
    for (size_t at; (at = name.find(clone)) != std::string::npos;) name.erase(at, clone.size());
    return name;
}
}  // namespace

void AtlasInfo::AddSprites(const std::vector<SpritePtr>& sps) {
    for (const auto& s : sps)
        if (s) spriteDict.try_emplace(WithoutClone(s->GetName()), s);
    sprites = sps;
}

AtlasInfo::SpritePtr AtlasInfo::GetSprite(const std::string& name) const {
    auto it = spriteDict.find(name);
    return it == spriteDict.end() ? nullptr : it->second;
}
