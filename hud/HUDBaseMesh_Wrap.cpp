#include "hud/HudBindings.h"

#include "engine/script/BindingBuilder.h"
#include "hud/HUDBaseMesh.h"
#include "hud/HUDBloodContent.h"
#include "hud/HUDSkipContent.h"
#include "hud/HUDSpriteContent.h"
#include "hud/HUDTextContent.h"

namespace StaticBindings {

// `allSprite` crosses as a copy, as every text-keyed map does, though the mesh shares the atlas
// record's map: reading it gives a snapshot, assigning one gives the mesh its own map.
// `color32` and `contentList` cross as copies too; an assignment replaces the mesh's list.
engine::TypeBindingInfo HUDBaseMesh_Wrap::GetRegisterInfo() {
    using M = HUDBaseMesh;
    using Ctor = M(std::shared_ptr<engine::SceneObject>, M::CameraPtr, M::CameraPtr, std::string, int32_t);
    return engine::BindingBuilder<M>()
        .Constructor(engine::Overloads<Ctor>(engine::Defaults{M::kDefaultVerts}))
        .Method("AddMeshRenderer", static_cast<void (M::*)(std::shared_ptr<engine::Texture>, int32_t)>(&M::AddMeshRenderer))
        .Method("AddMeshRenderer", static_cast<void (M::*)(std::shared_ptr<engine::Font>, int32_t)>(&M::AddMeshRenderer))
        .Method("GetSkipTemporary", &M::GetSkipTemporary)
        .Method("GetBloodTemporary", &M::GetBloodTemporary)
        .Method("GetTextTemporary", &M::GetTextTemporary)
        .Method("GetSpriteTemporary", &M::GetSpriteTemporary)
        .Method("ReleaseTemporary", &M::ReleaseTemporary)
        .Method("AppendContent", &M::AppendContent)
        .Method("Update", &M::Update)
        .Method("Destroy", &M::Destroy)
        .Field("sceneCamera", &M::sceneCamera)
        .Field("camera", &M::camera)
        .Field("font", &M::font)
        .Field("color32", &M::color32)
        .Property("allSprite", &M::GetAllSprite, &M::SetAllSprite)
        .Field("contentList", &M::contentList)
        .Build();
}

}  // namespace StaticBindings
