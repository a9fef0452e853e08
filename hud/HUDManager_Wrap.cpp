/*
 * Registers the HUD manager with scripts, its cameras and meshes as properties with a getter only.
 * The name Destroy serves twice: on an instance it tears down the HUD meshes, while the static
 * forms pass the given engine object to engine::Destroy, at once or with a time in seconds.
 */
#include "hud/HudBindings.h"

#include "engine/scene/Destroy.h"
#include "engine/script/BindingBuilder.h"
#include "hud/HUDManager.h"

namespace StaticBindings {

engine::TypeBindingInfo HUDManager_Wrap::GetRegisterInfo() {
    using H = HUDManager;
    using ObjectPtr = std::shared_ptr<engine::EngineObject>;
    // An empty delegate stands for an omitted callback; the create methods test it before storing
    // or calling it.
    const engine::Defaults noCallback{H::OnCreateMeshComplete()};
    return engine::BindingBuilder<H>()
        .Base<engine::SceneComponent>()
        .Constructor(engine::Overloads<H()>())
        .Method("UpdateSceneCamera", &H::UpdateSceneCamera)
        .Method("CreateSkipMesh", &H::CreateSkipMesh, noCallback)
        .Method("CreateBloodMesh", &H::CreateBloodMesh, noCallback)
        .Method("CreateTextMesh", &H::CreateTextMesh, noCallback)
        .Method("SetEnabled", &H::SetEnabled)
        .Method("Destroy", static_cast<void (H::*)()>(&H::Destroy))
        .StaticMethod("Destroy", [](ObjectPtr o) { engine::Destroy(o); })
        .StaticMethod("Destroy", [](ObjectPtr o, float seconds) { engine::Destroy(o, seconds); })
        .Property("Camera", &H::GetCamera)
        .Property("SkipMesh", &H::GetSkipMesh)
        .Property("BloodMesh", &H::GetBloodMesh)
        .Property("TextMesh", &H::GetTextMesh)
        .Property("SceneCamera", &H::GetSceneCamera)
        .Build();
}

}  // namespace StaticBindings
