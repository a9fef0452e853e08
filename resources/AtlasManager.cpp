/*
 * Keeps atlas records by path and falls back on GResManager for those it does not hold. The
 * lookups and loads try the registry first; LoadTextureWithAtlasInfo also registers what it
 * builds. Init opens the registry and subscribes to the engine's late atlas requests, which
 * AnswerLateRequest serves through the script's path function.
 */
#include "resources/AtlasManager.h"

#include "engine/core/BindWeak.h"
#include "engine/core/Log.h"
#include "engine/core/SharedFrom.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/scene/ResetSlot.h"
#include "resources/GResManager.h"

std::shared_ptr<AtlasManager> AtlasManager::GetInstance() {
    // The engine's handler table is made before the slot, so it outlives the instance, whose
    // destructor unsubscribes at exit.
    [[maybe_unused]] static const bool tableFirst = (engine::SpriteAtlas::RemoveLateRequestHandler(0), true);
    static engine::ResetSlot<std::shared_ptr<AtlasManager>> instance([] { return std::make_shared<AtlasManager>(); });
    return *instance;
}

AtlasManager::~AtlasManager() {
    if (lateRequestHandler) engine::SpriteAtlas::RemoveLateRequestHandler(lateRequestHandler);
}

void AtlasManager::Init(GetAtlasPath callBack) {
    atlasDict.emplace();
    getAtlasPath = std::move(callBack);
    // One subscription is enough on a repeated Init, because AnswerLateRequest reads getAtlasPath
    // when a request arrives and so uses the newest function.
    if (lateRequestHandler) return;
    // Bound weakly, so the subscription does not keep the manager alive; zero in
    // lateRequestHandler means not subscribed.
    lateRequestHandler = engine::SpriteAtlas::AddLateRequestHandler(
        engine::BindWeak(engine::SharedFrom(this), &AtlasManager::AnswerLateRequest));
}

void AtlasManager::AnswerLateRequest(const std::string& tag, const engine::SpriteAtlas::AtlasCallback& answer) {
    auto resources = GResManager::GetInstance();
    if (!getAtlasPath || !resources) {
        // The request is answered with null rather than left open.
        answer(nullptr);
        return;
    }
    // The bundle's references taken here are never released: the atlas stays in use.
    answer(std::dynamic_pointer_cast<engine::SpriteAtlas>(resources->LoadAsset(getAtlasPath(tag))));
}

void AtlasManager::AddAtlas(const std::string& texturePath, AtlasInfoPtr atlasInfo) {
    if (!atlasDict) {
        engine::log::Warning("AtlasManager is not initialised; atlas " + texturePath + " is not kept");
        return;
    }
    atlasDict->try_emplace(texturePath, std::move(atlasInfo));
}

// Null stands both for an unknown path and for a registry that Init has not opened.
AtlasInfoPtr AtlasManager::GetAtlas(const std::string& texturePath) const {
    if (!atlasDict) return nullptr;
    auto it = atlasDict->find(texturePath);
    return it == atlasDict->end() ? nullptr : it->second;
}

void AtlasManager::RemoveAtlas(const std::string& texturePath) {
    if (atlasDict) atlasDict->erase(texturePath);
}

AtlasInfoPtr AtlasManager::LoadAtlas(const std::string& atlasFullPath) {
    if (auto found = GetAtlas(atlasFullPath)) return found;
    auto resources = GResManager::GetInstance();
    return resources ? resources->LoadAllSpriteInAtlas(atlasFullPath) : nullptr;
}

void AtlasManager::LoadAtlasAsync(const std::string& texturePath, OnGetAtlasComplete callback) {
    if (auto found = GetAtlas(texturePath)) {
        // For a registered atlas the callback runs before this method returns, so callers must be
        // ready for it at once.
        if (callback) callback(found);
        return;
    }
    if (auto resources = GResManager::GetInstance())
        resources->LoadAllSpriteInAtlasAsync(texturePath, [callback](AtlasInfoPtr info) {
            if (callback) callback(std::move(info));
        });
}

// Wraps a single texture as an atlas of one sprite, so callers can treat both alike.
AtlasInfoPtr AtlasManager::LoadTextureWithAtlasInfo(const std::string& texturePath) {
    if (auto found = GetAtlas(texturePath)) return found;
    auto resources = GResManager::GetInstance();
    auto texture = resources ? resources->LoadTexture2D(texturePath) : nullptr;
    if (!texture) return nullptr;
    auto info = std::make_shared<AtlasInfo>();
    info->texturePath = texturePath;
    info->texture = texture;
    // The sprite covers the whole texture: 256 by 128 pixels gives the rectangle (0, 0, 256, 128),
    // with its pivot at the centre.
    const engine::Rect whole(0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height()));
    info->AddSprites({engine::Sprite::Create(texture, whole, {0.5f, 0.5f})});
    // Before Init the record is not kept, yet it is still returned.
    AddAtlas(texturePath, info);
    return info;
}
