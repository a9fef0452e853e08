/*
 * Turns stored data-asset fields into UIDrawModelPanelVO objects. Registration ties the asset type
 * name to DecodePanel, which reads the panel's own fields and hands each element of its model list
 * to ReadModelData.
 */
#include "ui/screen/UIScreenDataAssets.h"

#include "engine/assets/DataAssetTypes.h"
#include "ui/screen/UIDrawModelPanelVO.h"

namespace {

// Replaces whatever the entry held with a new object, so entries never share model data.
void ReadModelData(const engine::DataAssetFields& f, std::shared_ptr<UIDrawModelData>& entry) {
    entry = std::make_shared<UIDrawModelData>();
    f.Read("charType", entry->charType);
    f.Read("modelId", entry->modelId);
    f.Read("textureSize", entry->textureSize);
    f.Read("cameraPos", entry->cameraPos);
    f.Read("cameraEulerAngles", entry->cameraEulerAngles);
    f.Read("cameraPosGap", entry->cameraPosGap);
}

std::shared_ptr<engine::DataAsset> DecodePanel(const engine::DataAssetFields& f) {
    auto vo = std::make_shared<UIDrawModelPanelVO>();
    f.Read("prefabKey", vo->prefabKey);
    f.Read("prefabName", vo->prefabName);
    f.Read("panelType", vo->panelType);
    f.Read("textureNodePath", vo->textureNodePath);
    // emplace() creates the list first, so modelDatas holds an empty list, not no list, when there
    // are no elements.
    f.ReadList("modelDatas", vo->modelDatas.emplace(), &ReadModelData);
    f.Read("optionName", vo->optionName);
    f.Read("lightEulerAngles", vo->lightEulerAngles);
    f.Read("lightColor", vo->lightColor);
    f.Read("lightIntensity", vo->lightIntensity);
    f.Read("lightShadowStrength", vo->lightShadowStrength);
    return vo;
}

}  // namespace

// The string is the lookup key for the decoder and must match the type name used by the assets.
void UIScreenDataAssets(engine::DataAssetTypes& types) { types.Register("UIDrawModelPanelVO", &DecodePanel); }
