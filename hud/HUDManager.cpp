/*
 * Creates the HUD's meshes from asynchronous loads and updates them after each frame. Each kind
 * has one slot in creations_, and every load carries the id of the creation that started it, so an
 * arrival whose id no longer matches is ignored. Skip and blood meshes need two loads, the texture
 * and then the atlas, while the text mesh is complete once its font arrives. Complete empties the
 * slot and runs the waiting callbacks; OnLateFrame updates the meshes only while enabled.
 */
#include "hud/HUDManager.h"

#include "engine/core/BindWeak.h"
#include "engine/core/Exception.h"
#include "engine/core/Log.h"
#include "engine/scene/Destroy.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "resources/GResManager.h"

namespace {

std::shared_ptr<GResManager> ResourceManager() {
    auto rm = GResManager::GetInstance();
    if (!rm) throw engine::NullReferenceException("the HUD manager found no resource manager");
    return rm;
}

}  // namespace

// Needs the manager to be owned by a shared_ptr already, since shared_from_this depends on it.
std::shared_ptr<HUDManager> HUDManager::Self() { return std::static_pointer_cast<HUDManager>(shared_from_this()); }

// Returns the field itself, so OnTextureLoaded can store a new mesh through it; kText takes the
// default branch.
HUDManager::MeshPtr& HUDManager::MeshOf(Kind kind) {
    switch (kind) {
        case kSkip: return _skipMesh;
        case kBlood: return _bloodMesh;
        default: return _textMesh;
    }
}

void HUDManager::OnCreated() {
    engine::DontDestroyOnLoad(gameObject());
    for (const auto& child : transform()->children())
        if (child->GetName() == "HUDCamera") {
            // The first direct child of that name wins. Without one _camera stays null, which
            // SetEnabled checks for.
            _camera = child->GetComponent<engine::Camera>();
            break;
        }
    _enableUpdate = false;
}

// Meshes created later pick the camera up in NewMesh, so this may be called before or after the
// create calls.
void HUDManager::UpdateSceneCamera(CameraPtr camera) {
    _sceneCamera = std::move(camera);
    for (auto* m : {&_skipMesh, &_bloodMesh, &_textMesh})
        if (*m) (*m)->sceneCamera = _sceneCamera;
}

bool HUDManager::BeginCreation(Kind kind, const std::string& path, int32_t sortingOrder, OnCreateMeshComplete callback) {
    auto& pending = creations_[kind];
    if (pending && pending->path == path) {
        if (callback) pending->callbacks.push_back(std::move(callback));
        return false;
    }
    // If path A has two callbacks waiting and B is requested with one more, B's creation starts
    // with all three and a new id; when A's asset arrives, its old id fails the check in
    // OnTextureLoaded or OnFontLoaded.
    std::vector<OnCreateMeshComplete> waiting;
    if (pending) waiting = std::move(pending->callbacks);  // the earlier load is dropped on arrival
    if (callback) waiting.push_back(std::move(callback));
    pending = Creation{path, sortingOrder, std::move(waiting), nextCreation_++, nullptr};
    return true;
}

void HUDManager::CreateFromAtlas(Kind kind, const std::string& texturePath, int32_t sortingOrder, OnCreateMeshComplete callback) {
    if (MeshOf(kind)) {
        if (callback) callback();
        return;
    }
    if (!BeginCreation(kind, texturePath, sortingOrder, std::move(callback))) return;
    // The id is copied into the callback by value, because the slot may hold another creation by
    // the time the load ends.
    uint64_t id = creations_[kind]->id;
    ResourceManager()->LoadTexture2DAsync(
        texturePath, engine::BindWeak(Self(), [kind, id](HUDManager& m, std::shared_ptr<engine::Texture2D> t) { m.OnTextureLoaded(kind, id, std::move(t)); }));
}

void HUDManager::CreateSkipMesh(const std::string& texturePath, int32_t sortingOrder, OnCreateMeshComplete callback) {
    CreateFromAtlas(kSkip, texturePath, sortingOrder, std::move(callback));
}

void HUDManager::CreateBloodMesh(const std::string& texturePath, int32_t sortingOrder, OnCreateMeshComplete callback) {
    CreateFromAtlas(kBlood, texturePath, sortingOrder, std::move(callback));
}

void HUDManager::CreateTextMesh(const std::string& fontPath, int32_t sortingOrder, OnCreateMeshComplete callback) {
    if (_textMesh) {
        if (callback) callback();
        return;
    }
    if (!BeginCreation(kText, fontPath, sortingOrder, std::move(callback))) return;
    uint64_t id = creations_[kText]->id;
    ResourceManager()->LoadFontAsync(fontPath,
                                     engine::BindWeak(Self(), [id](HUDManager& m, std::shared_ptr<engine::Font> f) { m.OnFontLoaded(id, std::move(f)); }));
}

HUDManager::MeshPtr HUDManager::NewMesh(const char* name) {
    return std::make_shared<HUDBaseMesh>(gameObject(), _sceneCamera, _camera, name, kMeshVerts);
}

void HUDManager::OnTextureLoaded(Kind kind, uint64_t id, std::shared_ptr<engine::Texture2D> texture) {
    auto& pending = creations_[kind];
    // A creation that already has its mesh is skipped too, so a repeated arrival cannot build a
    // second one.
    if (!pending || pending->id != id || pending->mesh) return;  // replaced meanwhile: dropped
    auto mesh = NewMesh(kind == kSkip ? "SkipMesh" : "BloodMesh");
    MeshOf(kind) = mesh;
    pending->mesh = mesh;
    mesh->AddMeshRenderer(std::move(texture), pending->sortingOrder);
    ResourceManager()->LoadAllSpriteInAtlasAsync(
        pending->path, engine::BindWeak(Self(), [kind, id](HUDManager& m, AtlasInfoPtr atlas) { m.OnAtlasLoaded(kind, id, atlas); }));
}

void HUDManager::OnAtlasLoaded(Kind kind, uint64_t id, const AtlasInfoPtr& atlas) {
    auto& pending = creations_[kind];
    if (!pending || pending->id != id || !pending->mesh || pending->mesh != MeshOf(kind) || !atlas) return;
    // This shared_ptr points at the map but shares ownership of the atlas record, so the record
    // stays alive as long as the mesh holds the map, and nothing is copied.
    pending->mesh->ShareSpriteMap(std::shared_ptr<HUDBaseMesh::SpriteMap>(atlas, &atlas->GetSpriteMap()));
    Complete(kind);
}

void HUDManager::OnFontLoaded(uint64_t id, std::shared_ptr<engine::Font> font) {
    auto& pending = creations_[kText];
    if (!pending || pending->id != id) return;  // replaced meanwhile: dropped
    auto mesh = NewMesh("TextMesh");
    _textMesh = mesh;
    mesh->AddMeshRenderer(font, pending->sortingOrder);
    mesh->font = std::move(font);
    Complete(kText);
}

void HUDManager::Complete(Kind kind) {
    // The callbacks are moved out and the slot emptied before any of them runs. A callback may
    // therefore destroy the HUD and start a new creation of this kind; emptying the slot
    // afterwards would wipe that creation out.
    auto callbacks = std::move(creations_[kind]->callbacks);
    creations_[kind].reset();
    for (auto& cb : callbacks) cb();
}

void HUDManager::SetEnabled(bool value) {
    _enableUpdate = value;
    if (engine::IsAlive(_camera)) _camera->SetEnabled(value);
}

void HUDManager::Destroy() {
    SetEnabled(false);
    for (auto* m : {&_textMesh, &_bloodMesh, &_skipMesh})
        if (*m) {
            (*m)->Destroy();
            m->reset();
        }
    // A creation awaiting its atlas has lost its mesh: its atlas is dropped when it arrives.
    for (auto& c : creations_)
        if (c && c->mesh) c.reset();
    // Meshes created after this get no scene camera until UpdateSceneCamera is called again.
    _sceneCamera.reset();
}

void HUDManager::OnLateFrame() {
    if (!_enableUpdate) return;
    // Each mesh on its own: a failing item stops only its mesh's frame.
    for (auto* m : {&_textMesh, &_bloodMesh, &_skipMesh}) {
        if (!*m) continue;
        try {
            (*m)->Update();
        } catch (const std::exception& e) {
            engine::log::Exception(e, "HUD mesh update");
        }
    }
}

void HUDManager::OnAppQuit() {
    SetEnabled(false);
    Destroy();
}
