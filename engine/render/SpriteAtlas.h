#pragma once
// A sprite atlas: named sprites over packed textures. The engine asks for an atlas that a sprite
// in use refers to but that is not loaded through the late atlas request; whoever can load it
// subscribes a handler and answers through the callback. Main thread only.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/EngineObject.h"
#include "engine/render/Sprite.h"

namespace engine {

class SpriteAtlas : public EngineObject {
public:
    using AtlasCallback = std::function<void(std::shared_ptr<SpriteAtlas>)>;
    using LateRequestHandler = std::function<void(const std::string& tag, const AtlasCallback& answer)>;

    SpriteAtlas() = default;
    explicit SpriteAtlas(std::string tag, std::vector<std::shared_ptr<Sprite>> sprites = {})
        : tag_(std::move(tag)), sprites_(std::move(sprites)) {}

    const std::string& tag() const { return tag_.empty() ? GetName() : tag_; }
    int spriteCount() const { return static_cast<int>(sprites_.size()); }
    // Copies of every sprite, each named "NAME(Clone)", in the atlas's order.
    std::vector<std::shared_ptr<Sprite>> GetSprites() const;
    // A copy of the sprite of that name, or none.
    std::shared_ptr<Sprite> GetSprite(const std::string& name) const;
    bool CanBindTo(const std::shared_ptr<Sprite>& sprite) const;

    void AddSprite(std::shared_ptr<Sprite> sprite) { sprites_.push_back(std::move(sprite)); }

    // Late atlas requests: handlers run in the order subscribed.
    static int AddLateRequestHandler(LateRequestHandler handler);
    static void RemoveLateRequestHandler(int id);
    // Raises the request; false when nobody listens.
    static bool RequestLateAtlas(const std::string& tag, AtlasCallback answer);

private:
    std::string tag_;
    std::vector<std::shared_ptr<Sprite>> sprites_;
};

}  // namespace engine
