/*
 * Describes the preview panel's configuration to scripts, with its operations as methods and its
 * state as plain fields.
 */
#include "ui/screen/UIScreenBindings.h"

#include "engine/script/BindingBuilder.h"
#include "ui/screen/UIDrawModelPanelVO.h"

namespace StaticBindings {

engine::TypeBindingInfo UIDrawModelPanelVO_Wrap::GetRegisterInfo() {
    using VO = UIDrawModelPanelVO;
    // Fields have no setter logic, so a new prefabKey shows in the next GetPath. A script-made
    // object needs modelDatas assigned before GetModelData and a live textureNodeGameObject before
    // ChangeTextureSize, or those calls throw.
    return engine::BindingBuilder<VO>()
        .Constructor(engine::Overloads<VO()>())
        .Method("ShowPanel", &VO::ShowPanel)
        .Method("GetModelData", &VO::GetModelData)
        .Method("ChangeTextureSize", &VO::ChangeTextureSize)
        .Method("GetPath", &VO::GetPath)
        .Field("prefabKey", &VO::prefabKey)
        .Field("prefabName", &VO::prefabName)
        .Field("panelType", &VO::panelType)
        .Field("textureNodePath", &VO::textureNodePath)
        .Field("modelDatas", &VO::modelDatas)
        .Field("optionName", &VO::optionName)
        .Field("textureNodeGameObject", &VO::textureNodeGameObject)
        .Field("panelGameObject", &VO::panelGameObject)
        .Field("lightEulerAngles", &VO::lightEulerAngles)
        .Field("lightColor", &VO::lightColor)
        .Field("lightIntensity", &VO::lightIntensity)
        .Field("lightShadowStrength", &VO::lightShadowStrength)
        .Build();
}

}  // namespace StaticBindings
