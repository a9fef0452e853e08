#include "BootScene.h"

#include "engine/scene/SceneObject.h"

namespace runner {

void BuildBootScene(engine::Player& player) {
    (void)player;  // the objects go into its active scene
    using engine::SceneObject;
    auto camera = SceneObject::Create("Main Camera");
    camera->SetTag("MainCamera");
    SceneObject::Create("GameManager");
    auto uiRoot = SceneObject::Create("UIRoot");
    int uiLayer = SceneObject::NameToLayer("UI");
    uiRoot->SetLayer(uiLayer);
    SceneObject::Create("Canvas", uiRoot->transformPtr())->SetLayer(uiLayer);
    SceneObject::Create("UICamera", uiRoot->transformPtr())->SetLayer(uiLayer);
    // Created last, as the scene's entry point: its components may look the others up when
    // they are created.
    SceneObject::Create("Boot");
}

}  // namespace runner
