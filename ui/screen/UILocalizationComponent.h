#pragma once
// A marker the scripts find by type when they localise a screen, with its text's key.
#include <string>

#include "engine/scene/SceneComponent.h"

class UILocalizationComponent : public engine::SceneComponent {
public:
    std::string key;

    void CopyFieldsTo(engine::SceneComponent& clone) const override { static_cast<UILocalizationComponent&>(clone).key = key; }
};
