/*
 * Fills the active scene in a fixed order: the panel template first, then cameras, canvas, event
 * system and UI root, and the boot object at the end. Run calls it after resetting the player and
 * before the first frame. The setup decides what the boot object carries, which is nothing when
 * there is neither a terminal nor a kernel.
 */
#include "BootScene.h"

#include "PanelPresenter.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UIGraphicRaycaster.h"
#include "kernel/ApplicationKernel.h"
#include "ui/screen/UIRoot.h"

namespace runner {

void BuildBootScene(engine::Player& player, const BootSceneSetup& setup) {
    (void)player;  // the objects go into its active scene
    using engine::SceneObject;
    RegisterBootPanelTemplate(setup.panel);

    auto camera = SceneObject::Create("Main Camera");
    camera->SetTag("MainCamera");
    camera->AddComponent<engine::Camera>();
    SceneObject::Create("GameManager");
    auto uiRoot = SceneObject::Create("UIRoot");
    int uiLayer = SceneObject::NameToLayer("UI");
    uiRoot->SetLayer(uiLayer);
    auto canvas = SceneObject::Create("Canvas", uiRoot->transformPtr());
    canvas->SetLayer(uiLayer);
    canvas->AddComponent<engine::Canvas>();
    canvas->AddComponent<engine::CanvasScaler>()->referenceResolution = {1080, 1920};
    canvas->AddComponent<engine::UIGraphicRaycaster>();
    SceneObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    auto uiCamera = SceneObject::Create("UICamera", uiRoot->transformPtr());
    uiCamera->SetLayer(uiLayer);
    uiCamera->AddComponent<engine::Camera>()->orthographic = true;
    // Added once the canvas and the UI camera are in place as children, so a lookup at its
    // creation can find both.
    uiRoot->AddComponent<UIRoot>();
    // Created last, as the scene's entry point: its components look the others up when they
    // are created.
    auto boot = SceneObject::Create("Boot");
    // The presenter keeps a reference, so the terminal must outlive the boot object.
    if (setup.terminal) boot->AddComponent<PanelPresenter>(*setup.terminal, setup.autoConfirm);
    if (setup.withKernel) boot->AddComponent<ApplicationKernel>();
}

}  // namespace runner
