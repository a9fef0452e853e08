#pragma once
// One batched mesh of HUD items (floating numbers, or health bars, or texts): once a frame its
// Update lets every live item draw itself, concatenates the items' buffers, blanks what the
// previous frame used beyond the new end, hands the whole buffers to the engine mesh and
// recycles the items that finished. Owns its scene object (layer "HUD") with the mesh filter and
// renderer, the buffers, the live items and one pool of recycled items of every kind.
//
// The merged vertex, UV and index buffers are the engine mesh's own lists, merged in place: the
// mesh holds the whole buffers after each Update without a copy. Nothing else is meant to write
// those lists; one resized from outside is given back its size, blank, at the next Update.
// `color32` stays the mesh's own, as scripts write it, and is copied over each frame.
//
// The sprite map is shared with the atlas record it came from (ShareSpriteMap); assigning one
// through SetAllSprite gives the mesh its own. `color32` and `contentList` are open to scripts
// and checked in Update: a short `color32`, a null item or an item's used count outside its
// buffer raises from Update, as does any use after Destroy. Main thread only.
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Color32.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/render/Font.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"

class HUDBaseContent;
class HUDSkipContent;
class HUDBloodContent;
class HUDSpriteContent;
class HUDTextContent;

class HUDBaseMesh : public engine::Object {
public:
    using SpritePtr = std::shared_ptr<engine::Sprite>;
    using SpriteMap = std::map<std::string, SpritePtr>;
    using ContentPtr = std::shared_ptr<HUDBaseContent>;
    using CameraPtr = std::shared_ptr<engine::Camera>;
    static constexpr int32_t kDefaultVerts = 300;

    // A child of `parent` (the scene root when none) named `name`, at local (0, 0, 1).
    HUDBaseMesh(const std::shared_ptr<engine::SceneObject>& parent, CameraPtr sceneCamera, CameraPtr camera, const std::string& name,
                int32_t initVertNum = kDefaultVerts);

    // The renderer: its own material with the shader "Sprites/Default", the texture and white;
    // or the font's material, shared with the font. No shadows, no probes.
    void AddMeshRenderer(std::shared_ptr<engine::Texture> texture, int32_t sortingOrder);
    void AddMeshRenderer(std::shared_ptr<engine::Font> font, int32_t sortingOrder);

    // An item of that kind whose parent mesh is this one: the pool's oldest when it is of that
    // kind (one of another kind is dropped), else a new one. Not live until AppendContent.
    std::shared_ptr<HUDSkipContent> GetSkipTemporary();
    std::shared_ptr<HUDBloodContent> GetBloodTemporary();
    std::shared_ptr<HUDTextContent> GetTextTemporary();
    std::shared_ptr<HUDSpriteContent> GetSpriteTemporary();
    void AppendContent(ContentPtr content);
    // Out of the live list (first occurrence), cleared, into the pool.
    void ReleaseTemporary(const ContentPtr& content);
    void Update();
    void Destroy();

    // The sprite of that name in the map, or null; ObjectDisposedException after Destroy.
    SpritePtr FindSprite(const std::string& name) const;
    void ShareSpriteMap(std::shared_ptr<SpriteMap> map);
    // Scripts get a copy of the map; assigning one gives the mesh its own.
    SpriteMap GetAllSprite() const;
    void SetAllSprite(SpriteMap map);

    CameraPtr sceneCamera;
    CameraPtr camera;
    std::shared_ptr<engine::Font> font;
    std::vector<engine::Color32> color32;
    std::vector<ContentPtr> contentList;

    // What the mesh holds, for the manager and tests.
    const std::shared_ptr<engine::SceneObject>& sceneObject() const { return sceneObject_; }
    const std::shared_ptr<engine::Mesh>& mesh() const { return mesh_; }
    const std::shared_ptr<engine::MeshRenderer>& meshRenderer() const { return meshRenderer_; }
    int32_t vertBufferNum() const { return vertBufferNum_; }
    int32_t vertUsedNum() const { return _vertUsedNum; }
    int32_t trianglesUsedNum() const { return _trianglesUsedNum; }
    // The merged buffers (empty after Destroy).
    const std::vector<engine::Vector3>& vertices() const;
    const std::vector<engine::Vector2>& uvList() const;
    const std::vector<int32_t>& triangleList() const;
    size_t pooledCount() const { return recycleContentList.size(); }

protected:
    void ThrowIfDestroyed() const;
    void AttachRenderer(int32_t sortingOrder);

private:
    template <class K>
    std::shared_ptr<K> Temporary();
    void AllocateBuffer(int32_t num);
    void CheckAndResizeBuffer();
    void Merge(const HUDBaseContent& item);
    void BlankTail();
    void ReclaimMergedBuffers();

    std::shared_ptr<engine::SceneObject> sceneObject_;
    std::shared_ptr<engine::MeshFilter> meshFilter_;
    std::shared_ptr<engine::MeshRenderer> meshRenderer_;
    std::shared_ptr<engine::Mesh> mesh_;
    int32_t vertBufferNum_ = 0;
    int32_t _vertUsedNum = 0;
    int32_t _uvUsedNum = 0;
    int32_t _color32UsedNum = 0;
    int32_t _trianglesUsedNum = 0;
    int32_t _lastVertUsedNum = 0, _lastUvUsedNum = 0, _lastColor32UsedNum = 0, _lastTrianglesUsedNum = 0;
    std::shared_ptr<SpriteMap> allSprite_;
    std::deque<ContentPtr> recycleContentList;
    std::vector<ContentPtr> stopedContentList;
};
