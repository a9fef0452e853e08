#pragma once
// Underlines the text label on its own object: with a row of "_" in a second label, or by
// stretching a line image to the text's width. With `staticText` it does so once at creation.
// Main thread only.
#include <memory>

#include "engine/scene/SceneComponent.h"

namespace engine {
class SceneObject;
}

class UnderLine : public engine::SceneComponent {
public:
    enum class Types { text_line = 0, image_line = 1 };

    std::shared_ptr<engine::SceneObject> UderLine;
    std::shared_ptr<engine::SceneObject> Line_Image;
    bool staticText = true;
    Types type = Types::text_line;

    void OnCreated() override;
    // Raises NullReferenceException when the object, label or rectangle the kind needs is missing.
    void SetUnderLine();
};
