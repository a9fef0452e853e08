#pragma once
// The configuration asset of one model preview panel: its key, template, texture node, light
// and the model entries it can show. Main thread only.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/DataAsset.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "ui/screen/UIDrawModelData.h"

class UIDrawModelPanelVO : public engine::DataAsset {
public:
    using Entries = std::vector<std::shared_ptr<UIDrawModelData>>;

    // Moves the panel under parent at its origin with identity rotation and unit scale;
    // nothing without a panel object.
    void ShowPanel(const std::shared_ptr<engine::Transform>& parent);
    // The first entry with both keys, or a new one appended to the list. Needs the list.
    std::shared_ptr<UIDrawModelData> GetModelData(int32_t charType, int32_t modelId);
    // The texture node's size delta becomes (size, size).
    void ChangeTextureSize(int32_t size);
    std::string GetPath() const;

    std::string prefabKey;
    std::string prefabName;
    int32_t panelType = 0;
    std::string textureNodePath;
    std::optional<Entries> modelDatas;  // stored with the asset; none for one made by scripts
    std::string optionName;
    std::shared_ptr<engine::SceneObject> textureNodeGameObject;
    std::shared_ptr<engine::SceneObject> panelGameObject;
    engine::Vector3 lightEulerAngles;
    engine::Color lightColor{0, 0, 0, 0};
    float lightIntensity = 0;
    float lightShadowStrength = 0;
};
