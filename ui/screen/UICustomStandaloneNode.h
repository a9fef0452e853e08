#pragma once
// A marker the scripts find by type when they bind a screen, with the script class it names.
#include <string>

#include "engine/scene/SceneComponent.h"

class UICustomStandaloneNode : public engine::SceneComponent {
public:
    std::string className;

    void CopyFieldsTo(engine::SceneComponent& clone) const override {
        static_cast<UICustomStandaloneNode&>(clone).className = className;
    }
};
