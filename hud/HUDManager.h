#pragma once
// The entry point of the overlay: a component on an object kept across scene loads, with the
// HUD camera on its direct child "HUDCamera". It creates the three batched meshes (floating
// numbers, health bars, texts) from an atlas or a font loaded through the resource manager, and
// after every frame, while enabled, lets them merge and draw their items (text, blood, skip).
//
// One creation per mesh kind is in flight at a time: a create call with the same path joins it
// (its callback runs with the others once the mesh is complete, with the first call's sorting
// order); one with another path replaces it, taking over the waiting callbacks, and the earlier
// load's asset is dropped when it arrives. So two early calls never leave an orphaned mesh, and
// a path that never loads cannot block a later good one. Destroy between the texture and the
// atlas drops the atlas on arrival and its callbacks do not run; a texture or font arriving
// after Destroy still creates the mesh. Main thread only.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/Font.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneComponent.h"
#include "engine/script/Delegate.h"
#include "hud/HUDBaseMesh.h"
#include "resources/AtlasInfo.h"

class HUDManager : public engine::SceneComponent {
public:
    using OnCreateMeshComplete = engine::Delegate<void()>;
    using MeshPtr = std::shared_ptr<HUDBaseMesh>;
    using CameraPtr = std::shared_ptr<engine::Camera>;
    static constexpr int32_t kMeshVerts = 300;

    // Sets the scene camera of the manager and of each mesh that exists.
    void UpdateSceneCamera(CameraPtr camera);
    void CreateSkipMesh(const std::string& texturePath, int32_t sortingOrder, OnCreateMeshComplete callback = {});
    void CreateBloodMesh(const std::string& texturePath, int32_t sortingOrder, OnCreateMeshComplete callback = {});
    void CreateTextMesh(const std::string& fontPath, int32_t sortingOrder, OnCreateMeshComplete callback = {});
    // Switches the after-frame updates, and the HUD camera when there is one.
    void SetEnabled(bool value);
    // Disables, then destroys the text, blood and skip meshes; the HUD camera stays.
    void Destroy();

    const CameraPtr& GetCamera() const { return _camera; }
    const CameraPtr& GetSceneCamera() const { return _sceneCamera; }
    const MeshPtr& GetSkipMesh() const { return _skipMesh; }
    const MeshPtr& GetBloodMesh() const { return _bloodMesh; }
    const MeshPtr& GetTextMesh() const { return _textMesh; }

    void OnCreated() override;
    void OnLateFrame() override;
    void OnAppQuit() override;

private:
    enum Kind { kSkip, kBlood, kText, kKinds };
    struct Creation {
        std::string path;
        int32_t sortingOrder = 0;
        std::vector<OnCreateMeshComplete> callbacks;
        uint64_t id = 0;
        MeshPtr mesh;  // set once the texture arrived, while the atlas is awaited
    };

    MeshPtr& MeshOf(Kind kind);
    // Joins or replaces the creation in flight; true when a load must start for it.
    bool BeginCreation(Kind kind, const std::string& path, int32_t sortingOrder, OnCreateMeshComplete callback);
    void CreateFromAtlas(Kind kind, const std::string& texturePath, int32_t sortingOrder, OnCreateMeshComplete callback);
    void OnTextureLoaded(Kind kind, uint64_t id, std::shared_ptr<engine::Texture2D> texture);
    void OnAtlasLoaded(Kind kind, uint64_t id, const AtlasInfoPtr& atlas);
    void OnFontLoaded(uint64_t id, std::shared_ptr<engine::Font> font);
    MeshPtr NewMesh(const char* name);
    void Complete(Kind kind);
    std::shared_ptr<HUDManager> Self();

    CameraPtr _camera;
    CameraPtr _sceneCamera;
    MeshPtr _skipMesh;
    MeshPtr _bloodMesh;
    MeshPtr _textMesh;
    bool _enableUpdate = false;
    std::optional<Creation> creations_[kKinds];
    uint64_t nextCreation_ = 1;
};
