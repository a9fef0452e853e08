/*
 * Holds the shared sprite manager in a ResetSlot and passes sprite loads on to GResManager.
 */
#include "resources/AtlasSpriteManager.h"

#include "engine/scene/ResetSlot.h"
#include "resources/GResManager.h"

// Returns the slot itself by reference, so an assignment replaces the shared instance; it may be
// empty, which Instance repairs by making a new one.
std::shared_ptr<AtlasSpriteManager>& AtlasSpriteManager::_instance() {
    static engine::ResetSlot<std::shared_ptr<AtlasSpriteManager>> instance;
    return *instance;
}

std::shared_ptr<AtlasSpriteManager> AtlasSpriteManager::Instance() {
    auto& instance = _instance();
    if (!instance) instance = std::make_shared<AtlasSpriteManager>();
    return instance;
}

std::shared_ptr<engine::Sprite> AtlasSpriteManager::GetSprite(const std::string& path) {
    auto resources = GResManager::GetInstance();
    return resources ? resources->LoadSprite(path) : nullptr;
}

// Drops only the map's own references; a sprite held elsewhere lives on.
void AtlasSpriteManager::RemoveCache(const std::string& key) {
    if (auto it = m_AtlasSprites.find(key); it != m_AtlasSprites.end()) {
        it->second.clear();
        m_AtlasSprites.erase(it);
    }
}

void AtlasSpriteManager::ClearCache() {
    for (auto& [key, sprites] : m_AtlasSprites) sprites.clear();
    m_AtlasSprites.clear();
}
