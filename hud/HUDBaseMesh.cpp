/*
 * Merges the buffers of many HUD items into one mesh. Each Update resets the used counts, lets the
 * items that are not stopped write their own buffers and copies these one after another, with the
 * running totals as offsets and as the base of the items' indices. What is left of a longer
 * earlier frame is blanked rather than cut off, so the lists keep their length. Stopped items go
 * to a pool from which the Temporary calls take them again. Items find their sprites through the
 * mesh's name map, which can be shared between meshes.
 */
#include "hud/HUDBaseMesh.h"

#include <algorithm>
#include <span>
#include <typeinfo>

#include "engine/core/Exception.h"
#include "hud/Prefetch.h"
#include "hud/Recycle.h"
#include "engine/render/Shader.h"
#include "engine/scene/Destroy.h"
#include "hud/HUDBaseContent.h"
#include "hud/HUDBloodContent.h"
#include "hud/HUDSkipContent.h"
#include "hud/HUDSpriteContent.h"
#include "hud/HUDTextContent.h"

namespace {

constexpr engine::Color32 kBlankColor{255, 255, 255, 255};

template <class V>
void GrowTo(V& v, size_t n, const typename V::value_type& fill = {}) {
    if (v.size() < n) v.resize(n, fill);
}

[[noreturn]] void ThrowOutside(const char* what) {
    throw engine::IndexOutOfRangeException(std::string("HUD mesh: ") + what + " lies outside its buffer");
}

// Raises unless [from, from + count) lies inside a buffer of `size` entries.
inline void CheckRange(int64_t from, int64_t count, size_t size, const char* what) {
    // The sum is taken in 64 bits, so two large 32-bit values cannot wrap round to one that
    // passes.
    if (from < 0 || count < 0 || from + count > static_cast<int64_t>(size)) ThrowOutside(what);
}

template <class V>
void Blank(V& v, int32_t from, int32_t to, const typename V::value_type& value, const char* what) {
    if (to <= from) return;
    CheckRange(from, to - from, v.size(), what);
    std::fill(v.begin() + from, v.begin() + to, value);
}

}  // namespace

HUDBaseMesh::HUDBaseMesh(const std::shared_ptr<engine::SceneObject>& parent, CameraPtr sceneCamera_, CameraPtr camera_, const std::string& name,
                         int32_t initVertNum)
    : sceneCamera(std::move(sceneCamera_)), camera(std::move(camera_)), allSprite_(std::make_shared<SpriteMap>()) {
    sceneObject_ = engine::SceneObject::Create(name, parent ? parent->transformPtr() : nullptr);
    auto t = sceneObject_->transform();
    t->SetLocalPosition({0, 0, 1});
    t->SetLocalRotation(engine::Quaternion::identity());
    t->SetLocalScale(engine::Vector3::one());
    int layer = engine::SceneObject::NameToLayer("HUD");
    // With a negative result the object keeps the layer it already has.
    if (layer >= 0) sceneObject_->SetLayer(layer);
    meshFilter_ = sceneObject_->AddComponent<engine::MeshFilter>();
    mesh_ = std::make_shared<engine::Mesh>();
    meshFilter_->mesh = mesh_;
    mesh_->SetName(name);
    // Comes last because it grows the lists inside mesh_, which must exist by then.
    AllocateBuffer(initVertNum);
}

void HUDBaseMesh::ThrowIfDestroyed() const {
    if (IsDestroyed()) throw engine::ObjectDisposedException("the HUD mesh was destroyed");
}

void HUDBaseMesh::AttachRenderer(int32_t sortingOrder) {
    ThrowIfDestroyed();
    meshRenderer_ = sceneObject_->AddComponent<engine::MeshRenderer>();
    meshRenderer_->sortingOrder = sortingOrder;
    meshRenderer_->shadowCastingMode = engine::ShadowCastingMode::Off;
    meshRenderer_->lightProbeUsage = engine::LightProbeUsage::Off;
    meshRenderer_->reflectionProbeUsage = engine::ReflectionProbeUsage::Off;
    meshRenderer_->receiveShadows = false;
}

void HUDBaseMesh::AddMeshRenderer(std::shared_ptr<engine::Texture> texture, int32_t sortingOrder) {
    AttachRenderer(sortingOrder);
    const auto& m = meshRenderer_->material();
    m->SetShader(engine::Shader::Find("Sprites/Default"));
    m->SetTexture("_MainTex", std::move(texture));
    // A white tint leaves the colours of the texture and the vertices as they are.
    m->SetColor("_Color", engine::Color(1, 1, 1, 1));
}

void HUDBaseMesh::AddMeshRenderer(std::shared_ptr<engine::Font> font, int32_t sortingOrder) {
    AttachRenderer(sortingOrder);
    // Uses the font's own material instead of setting one up here; a null font sets a null
    // material.
    meshRenderer_->SetSharedMaterial(font ? font->material() : nullptr);
}

template <class K>
std::shared_ptr<K> HUDBaseMesh::Temporary() {
    ThrowIfDestroyed();
    // shared_from_this needs the mesh to be held by a shared_ptr already, so this cannot run from
    // its constructor.
    auto self = std::static_pointer_cast<HUDBaseMesh>(shared_from_this());
    if (!recycleContentList.empty()) {
        auto item = std::move(recycleContentList.front());
        recycleContentList.pop_front();
        // Just the front of the pool is looked at, and its exact type must match: typeid tells a
        // subclass of K apart, which a dynamic cast would accept. If a text item is wanted and a
        // blood item is in front, the blood item is destroyed and a new text item made, even when
        // a pooled one waits further back.
        if (item && typeid(*item) == typeid(K)) {
            item->SetParentMesh(self);
            return std::static_pointer_cast<K>(item);
        }
        if (item) item->Destroy();  // another kind: dropped
    }
    auto item = std::make_shared<K>();
    item->SetParentMesh(self);
    return item;
}

std::shared_ptr<HUDSkipContent> HUDBaseMesh::GetSkipTemporary() { return Temporary<HUDSkipContent>(); }
std::shared_ptr<HUDBloodContent> HUDBaseMesh::GetBloodTemporary() { return Temporary<HUDBloodContent>(); }
std::shared_ptr<HUDTextContent> HUDBaseMesh::GetTextTemporary() { return Temporary<HUDTextContent>(); }
std::shared_ptr<HUDSpriteContent> HUDBaseMesh::GetSpriteTemporary() { return Temporary<HUDSpriteContent>(); }

void HUDBaseMesh::AppendContent(ContentPtr content) {
    ThrowIfDestroyed();
    // The Temporary calls do not list the item they return; Update reaches it once it has been
    // added here.
    contentList.push_back(std::move(content));
}

void HUDBaseMesh::ReleaseTemporary(const ContentPtr& content) {
    ThrowIfDestroyed();
    if (!content) throw engine::NullReferenceException("the HUD item to release is null");
    hud::Recycle(contentList, recycleContentList, content);
}

void HUDBaseMesh::AllocateBuffer(int32_t num) {
    if (vertBufferNum_ >= num) return;
    vertBufferNum_ = num;
    auto n = static_cast<size_t>(num);
    // The count is in vertices, and two indices for each cover a quad's 6 per 4. New colours start
    // as opaque white, the other entries as zero.
    GrowTo(mesh_->vertices, n), GrowTo(mesh_->uv, n), GrowTo(color32, n, kBlankColor), GrowTo(mesh_->triangles, 2 * n);
}

void HUDBaseMesh::CheckAndResizeBuffer() {
    // Rounds up to a multiple of 3: 100 used vertices give 102 / 3 = 34 and so 102. Only the
    // vertex count triggers growth, so Merge checks the room in each list afterwards.
    if (_vertUsedNum >= vertBufferNum_) AllocateBuffer((_vertUsedNum + 2) / 3 * 3);
}

void HUDBaseMesh::Merge(const HUDBaseContent& item) {
    // The totals before this item are where its data goes: with 40 vertices used and 8 in the
    // item, they land in 40 to 47 and the total becomes 48.
    int32_t dv = _vertUsedNum, du = _uvUsedNum, dc = _color32UsedNum, dt = _trianglesUsedNum;
    int32_t nv = item.GetVertUsedNum(), nu = item.GetUvUsedNum(), nc = item.GetColor32UsedNum(), nt = item.GetTrianglesUsedNum();
    // Checked before the totals change, so an item with a bad count raises without being counted.
    CheckRange(0, nv, item.verts.size(), "an item's VertUsedNum");
    CheckRange(0, nu, item.uvs.size(), "an item's UvUsedNum");
    CheckRange(0, nc, item.color32.size(), "an item's Color32UsedNum");
    CheckRange(0, nt, item.triangles.size(), "an item's TrianglesUsedNum");
    _vertUsedNum += nv, _uvUsedNum += nu, _color32UsedNum += nc, _trianglesUsedNum += nt;
    CheckAndResizeBuffer();
    auto& verts = mesh_->vertices;
    auto& uvs = mesh_->uv;
    auto& triangles = mesh_->triangles;
    CheckRange(dv, nv, verts.size(), "the merged vertices");
    CheckRange(du, nu, uvs.size(), "the merged UVs");
    CheckRange(dc, nc, color32.size(), "the merged colours");
    CheckRange(dt, nt, triangles.size(), "the merged indices");
    std::copy_n(item.verts.begin(), nv, verts.begin() + dv);
    std::copy_n(item.uvs.begin(), nu, uvs.begin() + du);
    std::copy_n(item.color32.begin(), nc, color32.begin() + dc);
    // Copied without an offset, as DrawBuffer has already added the item's begin index.
    std::copy_n(item.triangles.begin(), nt, triangles.begin() + dt);
    // What a frame wrote counts as used until a frame ends, so one that fails part-way leaves
    // nothing past the next frame's end unblanked.
    _lastVertUsedNum = std::max(_lastVertUsedNum, _vertUsedNum), _lastUvUsedNum = std::max(_lastUvUsedNum, _uvUsedNum);
    _lastColor32UsedNum = std::max(_lastColor32UsedNum, _color32UsedNum);
    _lastTrianglesUsedNum = std::max(_lastTrianglesUsedNum, _trianglesUsedNum);
}

void HUDBaseMesh::BlankTail() {
    // Blanks from this frame's end to the last one's: with 48 vertices before and 40 now, 40 to
    // 47. Zeroed indices leave triangles without area, so old quads disappear.
    Blank(mesh_->vertices, _vertUsedNum, _lastVertUsedNum, engine::Vector3(), "the vertex tail");
    Blank(mesh_->uv, _uvUsedNum, _lastUvUsedNum, engine::Vector2(), "the UV tail");
    Blank(color32, _color32UsedNum, _lastColor32UsedNum, kBlankColor, "the colour tail");
    Blank(mesh_->triangles, _trianglesUsedNum, _lastTrianglesUsedNum, 0, "the index tail");
}

void HUDBaseMesh::ReclaimMergedBuffers() {
    auto n = static_cast<size_t>(vertBufferNum_);
    // The sizes must equal vertBufferNum_, since Update hands over colours for exactly that many
    // vertices.
    if (mesh_->vertices.size() == n && mesh_->uv.size() == n && mesh_->triangles.size() == 2 * n) return;
    // Resized from outside: blank whole buffers of the right size, which the merge then fills.
    mesh_->vertices.assign(n, engine::Vector3());
    mesh_->uv.assign(n, engine::Vector2());
    mesh_->triangles.assign(2 * n, 0);
    // These lists are now blank throughout, so they have no old tail. The colour count stays, as
    // color32 is not touched here.
    _lastVertUsedNum = _lastUvUsedNum = _lastTrianglesUsedNum = 0;
}

void HUDBaseMesh::Update() {
    ThrowIfDestroyed();
    // Without a live scene camera the mesh keeps its last frame and no item is updated.
    if (!engine::IsAlive(sceneCamera)) return;
    // SetColors below gets a span of vertBufferNum_ entries, which must not reach past the end of
    // color32.
    CheckRange(0, vertBufferNum_, color32.size(), "color32");
    ReclaimMergedBuffers();
    _vertUsedNum = _uvUsedNum = _color32UsedNum = _trianglesUsedNum = 0;
    // n is fixed at the start, so items appended during the loop wait for the next frame; the
    // second test covers a list that became shorter meanwhile.
    for (size_t i = 0, n = contentList.size(); i < n && i < contentList.size(); ++i) {
        HUDBaseContent* item = contentList[i].get();
        if (!item) throw engine::NullReferenceException("HUD mesh: contentList holds a null item");
        if (item->GetIsStop()) {
            // Noted for later, because releasing it now would take it out of contentList and shift
            // the items still to be visited.
            stopedContentList.push_back(contentList[i]);
            continue;
        }
        // Three items ahead the item's own fields, two ahead its lists, one ahead its quads: each
        // step reads what the one before fetched (see hud/Prefetch.h).
        if (i + 3 < n) hud::PrefetchForWrite(contentList[i + 3].get(), sizeof(HUDBaseContent));
        if (i + 2 < n && contentList[i + 2]) contentList[i + 2]->PrefetchLists();
        if (i + 1 < n && contentList[i + 1]) contentList[i + 1]->PrefetchQuads();
        // The order matters: the item builds this begin index into its indices while drawing, and
        // Merge then moves the total on for the next item.
        item->SetRenderVertBeginIndex(_vertUsedNum);
        item->Update();
        Merge(*item);
    }
    // Needs the former end counts, so it runs before they are overwritten.
    BlankTail();
    _lastVertUsedNum = _vertUsedNum, _lastUvUsedNum = _uvUsedNum;
    _lastColor32UsedNum = _color32UsedNum, _lastTrianglesUsedNum = _trianglesUsedNum;
    mesh_->SetColors(std::span(color32.data(), static_cast<size_t>(vertBufferNum_)));
    while (!stopedContentList.empty()) {
        auto item = std::move(stopedContentList.back());
        stopedContentList.pop_back();
        ReleaseTemporary(item);
    }
}

namespace {
template <class T>
const std::vector<T>& Empty() {
    // Static, so the returned reference outlives the call.
    static const std::vector<T> none;
    return none;
}
}  // namespace

// Destroy drops mesh_, after which these three readers return an empty list.
const std::vector<engine::Vector3>& HUDBaseMesh::vertices() const { return mesh_ ? mesh_->vertices : Empty<engine::Vector3>(); }
const std::vector<engine::Vector2>& HUDBaseMesh::uvList() const { return mesh_ ? mesh_->uv : Empty<engine::Vector2>(); }
const std::vector<int32_t>& HUDBaseMesh::triangleList() const { return mesh_ ? mesh_->triangles : Empty<int32_t>(); }

HUDBaseMesh::SpritePtr HUDBaseMesh::FindSprite(const std::string& name) const {
    ThrowIfDestroyed();
    auto it = allSprite_->find(name);
    // Null for an unknown name, which HUDBaseContent::Append takes as nothing to add.
    return it == allSprite_->end() ? nullptr : it->second;
}

void HUDBaseMesh::ShareSpriteMap(std::shared_ptr<SpriteMap> map) {
    ThrowIfDestroyed();
    // Meshes given the same map see the same entries. Null gives a fresh empty map, so allSprite_
    // stays non-null until Destroy and FindSprite needs no test.
    allSprite_ = map ? std::move(map) : std::make_shared<SpriteMap>();
}

HUDBaseMesh::SpriteMap HUDBaseMesh::GetAllSprite() const {
    ThrowIfDestroyed();
    // Returns a copy, so changes to it reach the mesh only through SetAllSprite.
    return *allSprite_;
}

void HUDBaseMesh::SetAllSprite(SpriteMap map) {
    ThrowIfDestroyed();
    // Makes a new map for this mesh; others that shared the former one keep it.
    allSprite_ = std::make_shared<SpriteMap>(std::move(map));
}

void HUDBaseMesh::Destroy() {
    if (IsDestroyed()) return;
    color32 = {};
    vertBufferNum_ = 0;
    allSprite_.reset();
    meshRenderer_.reset();
    mesh_.reset();
    sceneCamera.reset();
    camera.reset();
    font.reset();
    meshFilter_.reset();
    // The list is emptied before its items are destroyed, so code that reaches the mesh from an
    // item's Destroy does not meet them there. A moved-from container is valid but not surely
    // empty, hence the assignment that follows.
    auto live = std::move(contentList);
    contentList = {};
    for (auto& item : live)
        if (item) item->Destroy();
    auto pooled = std::move(recycleContentList);
    recycleContentList = {};
    for (auto& item : pooled)
        if (item) item->Destroy();
    // After an Update that raised part-way, an item can be both here and in contentList;
    // HUDBaseContent::Destroy ignores a second call.
    auto stopped = std::move(stopedContentList);
    stopedContentList = {};
    for (auto& item : stopped)
        if (item) item->Destroy();
    engine::Destroy(sceneObject_);
    engine::MarkObjectDestroyed(*this);
}
