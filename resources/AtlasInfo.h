#pragma once
// An atlas record: sprites by name, and the texture when the record was made from a single
// texture. The map only grows; the array is the one last handed to AddSprites.
#include <memory>
#include <optional>
#include <string>
#include <map>
#include <vector>

#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

class AtlasInfo : public engine::Object {
public:
    using SpritePtr = std::shared_ptr<engine::Sprite>;
    using SpriteMap = std::map<std::string, SpritePtr>;

    std::optional<std::string> texturePath;
    std::shared_ptr<engine::Texture2D> texture;

    AtlasInfo() = default;

    // Keys drop every "(Clone)" (atlases hand out copies named so); the first sprite of a key
    // stays. Elements that are none are skipped but still counted by GetSpriteNum.
    void AddSprites(const std::vector<SpritePtr>& sps);
    SpriteMap& GetSpriteMap() { return spriteDict; }
    const std::optional<std::vector<SpritePtr>>& GetSprites() const { return sprites; }
    int32_t GetSpriteNum() const { return sprites ? static_cast<int32_t>(sprites->size()) : 0; }
    SpritePtr GetSprite(const std::string& name) const;

private:
    SpriteMap spriteDict;
    std::optional<std::vector<SpritePtr>> sprites;
};

using AtlasInfoPtr = std::shared_ptr<AtlasInfo>;
