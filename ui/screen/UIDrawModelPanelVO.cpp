/*
 * Places the preview panel, finds or creates its model entries, sizes its texture node and derives
 * the asset path. A dead panel object is tolerated, while a missing list or texture node throws.
 */
#include "ui/screen/UIDrawModelPanelVO.h"

#include "engine/core/Exception.h"
#include "engine/text/Format.h"
#include "engine/ui/UIRect.h"

void UIDrawModelPanelVO::ShowPanel(const std::shared_ptr<engine::Transform>& parent) {
    if (!engine::IsAlive(panelGameObject)) return;
    auto t = panelGameObject->transform();
    // The local pose is reset right after the move, since it is relative to the new parent.
    t->SetParent(parent.get(), false);
    t->SetLocalPosition(engine::Vector3::zero());
    t->SetLocalRotation(engine::Quaternion::identity());
    t->SetLocalScale(engine::Vector3::one());
}

std::shared_ptr<UIDrawModelData> UIDrawModelPanelVO::GetModelData(int32_t charType, int32_t modelId) {
    if (!modelDatas) throw engine::NullReferenceException();
    // A null entry throws only when the scan reaches it before a match.
    for (auto& entry : *modelDatas)
        if (!entry) throw engine::NullReferenceException();
        else if (entry->charType == charType && entry->modelId == modelId) return entry;
    auto entry = std::make_shared<UIDrawModelData>();
    entry->charType = charType;
    entry->modelId = modelId;
    // Once appended, the same object answers later lookups with these keys.
    modelDatas->push_back(entry);
    return entry;
}

void UIDrawModelPanelVO::ChangeTextureSize(int32_t size) {
    if (!engine::IsAlive(textureNodeGameObject)) throw engine::NullReferenceException();
    auto rect = textureNodeGameObject->GetComponent<engine::UIRect>();
    if (!rect) throw engine::InvalidCastException("The texture node has no UI rectangle.");
    rect->SetSizeDelta({static_cast<float>(size), static_cast<float>(size)});
}

std::string UIDrawModelPanelVO::GetPath() const {
    // With prefabKey "A" the file name is DrawModelData_A.asset.
    return engine::text::Format("Assets/Res/Config/DrawModelData/DrawModelData_{0}.asset", {prefabKey});
}
