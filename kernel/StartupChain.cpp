// The start-up chain from the resource manager's initialisation to the script host.
#include "common/ObjectPoolManager.h"
#include "engine/core/BindWeak.h"
#include "engine/core/Log.h"
#include "engine/scene/BuiltinResources.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenSettings.h"
#include "hud/TexturePackerManager.h"
#include "kernel/ApplicationKernel.h"
#include "kernel/ApplicationTs.h"
#include "resources/GResManager.h"
#include "ui/screen/UIRoot.h"
#include "update/BootstrapPanel.h"
#include "update/GFileManager.h"

namespace {
// Returns void so that a void step can write return StopAt(...), which logs the reason and leaves
// before the next step is scheduled.
void StopAt(const std::string& step, const std::string& why) { engine::log::Error("Start-up stopped at " + step + ": " + why); }
}  // namespace

// Sets up the managers that the later steps rely on, then continues in OnConfigurationRead. A
// missing component or an exception ends the chain with a logged reason.
void ApplicationKernel::InitApplication() {
    auto resManager = GResManager::GetInstance();
    if (!resManager) return StopAt("the resource manager", "no resource manager component");
    // Covers only the direct set-up calls; what InitAppConfigJSON or a later callback throws is
    // not caught here.
    try {
        resManager->Init();
        TexturePackerManager::GetInstance()->Init();
        auto& tween = engine::TweenSettings::Init();
        tween.defaultEaseType = engine::Ease::Linear;
        tween.useSmoothDeltaTime = true;
        auto gameManager = engine::SceneObject::Find("GameManager");
        if (!gameManager) return StopAt("the object pool manager", "no scene object \"GameManager\"");
        objPoolManager = gameManager->AddComponent<DOVoruruvod::ObjectPoolManager>();
        // For the editor and for an up-to-date data folder this is the chain's first load of the
        // records. After an extraction it is a repeat, made once the catalogue has been rewritten.
        Rare::GFileManager::GetInstance()->LoadBundlesInfo();
    } catch (const std::exception& e) {
        return StopAt("the application set-up", e.what());
    }
    resManager->InitAppConfigJSON(engine::BindWeak(Weak(), &ApplicationKernel::OnConfigurationRead));
}

// Checks the UI root and the template before cloning, so a failure there leaves no half-made panel
// in the scene.
void ApplicationKernel::OnConfigurationRead() {
    auto uiRootObject = engine::SceneObject::Find("UIRoot");
    auto uiRoot = uiRootObject ? uiRootObject->GetComponent<UIRoot>() : nullptr;
    if (!uiRoot) return StopAt("the boot panel", "no scene object \"UIRoot\" with a UIRoot component");
    auto tmpl = engine::BuiltinResources::Load<engine::ObjectTemplate>("BootstrapPanel");
    if (!tmpl) return StopAt("the boot panel", "no built-in object template \"BootstrapPanel\"");
    auto clone = engine::Instantiate(*tmpl);
    auto panel = clone->GetComponent<BootstrapPanel>();
    if (!panel) return StopAt("the boot panel", "the template \"BootstrapPanel\" has no boot panel component");
    clone->SetName("BootstrapPanel");
    auto t = clone->transform();
    t->SetParent(engine::SceneObject::Find("UIRoot")->transformPtr(), false);
    // Reset after parenting, so the panel sits at the root's origin, unrotated and at scale 1,
    // whatever the template held.
    t->SetLocalPosition(engine::Vector3::zero());
    t->SetLocalRotation(engine::Quaternion::identity());
    t->SetLocalScale(engine::Vector3::one());
    // Set before Boot, so a boot that completes at once still reaches OnBootPanelDone.
    panel->onCompleteBootStrap = engine::BindWeak(Weak(), &ApplicationKernel::OnBootPanelDone);
    panel->Boot();
}

// Looks the UI root up again, since the scene may have changed while the boot panel ran.
void ApplicationKernel::OnBootPanelDone() {
    auto uiRootObject = engine::SceneObject::Find("UIRoot");
    auto uiRoot = uiRootObject ? uiRootObject->GetComponent<UIRoot>() : nullptr;
    if (!uiRoot) return StopAt("the UI root", "the UI root is gone");
    uiRoot->Init();
    // The script host waits for this callback, so it starts after the screen size has been dealt
    // with.
    uiRoot->UpdateScreenSize(0, engine::BindWeak(Weak(), &ApplicationKernel::OnScreenSizeApplied));
}

void ApplicationKernel::OnScreenSizeApplied() {
    auto resManager = GResManager::GetInstance();
    if (!resManager) return StopAt("the resource manager", "no resource manager component");
    // This is the chain's second Init of the resource manager, after the one in InitApplication,
    // so Init must bear repeating. It comes before the script host starts.
    resManager->Init();
    InitApplicationTS();
}
