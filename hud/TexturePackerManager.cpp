#include "hud/TexturePackerManager.h"

#include "engine/core/Exception.h"
#include "engine/scene/ResetSlot.h"
#include "engine/scene/SceneObject.h"

TexturePackerManager& TexturePackerManager::GetInstance() {
    static engine::ResetSlot<TexturePackerManager> instance([] { return TexturePackerManager(); });
    return *instance;
}

void TexturePackerManager::Init() {
    packers_.clear();
    pathLists_.clear();
    packingTags_.clear();
    auto gm = engine::SceneObject::Find("GameManager");
    if (!gm) throw engine::NullReferenceException();
    parent_ = gm->transform();
    initialised_ = true;
}
