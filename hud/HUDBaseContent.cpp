/*
 * Lays out a HUD item's quads, animates them along motion curves and writes them as vertices, UVs,
 * colours and indices into the item's own buffers. Append gathers quads and row sizes, and
 * CalcQuadsVert has to follow the last Append, since it turns those sizes and the anchor into
 * positions. Update then draws frame after frame until curTime reaches duration: it samples the
 * curves, fills the buffers, blanks what a longer earlier frame left and advances the time. Quads
 * move between the live list and a pool, so Clear readies an item for reuse while Destroy ends it.
 */
#include "hud/HUDBaseContent.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "engine/core/Exception.h"
#include "hud/Recycle.h"
#include "engine/core/Runtime.h"
#include "hud/HUDBaseMesh.h"
#include "hud/Prefetch.h"

namespace {

const engine::AnimationCurve* Checked(const SkipMotionCurveData::CurvePtr& curve) {
    // The set is shared, so a curve can become null after SetCurveData accepted it; Update
    // therefore tests again.
    if (!curve) throw engine::NullReferenceException("a curve of the HUD item's curve set is null");
    return curve.get();
}

// Opacity 0..1 as the alpha byte, truncated toward zero and kept within 0..255.
uint8_t AlphaByte(float a) {
    float v = a * 255.0f;
    // The negated test also sends NaN to 0, which v <= 0 would let through to the cast. An opacity
    // of 0.5 gives 127.5 and so 127.
    if (!(v > 0)) return 0;
    if (v >= 255.0f) return 255;
    return static_cast<uint8_t>(v);
}

template <class V>
void GrowTo(V& v, size_t n) {
    if (v.size() < n) v.resize(n);
}

}  // namespace

// Qualified because virtual dispatch does not reach a derived override during construction. The
// first 30 vertices hold 7 quads.
HUDBaseContent::HUDBaseContent() { HUDBaseContent::AllocateBuffer(kBufferStep); }

void HUDBaseContent::ThrowIfDestroyed() const {
    if (IsDestroyed()) throw engine::ObjectDisposedException("the HUD item was destroyed");
}

void HUDBaseContent::CheckBuffers(size_t vertices, size_t indices) const {
    if (verts.size() < vertices || uvs.size() < vertices || color32.size() < vertices || triangles.size() < indices)
        throw engine::IndexOutOfRangeException("the HUD item's buffers are shorter than its quads need");
}

void HUDBaseContent::ThrowNullQuad() { throw engine::NullReferenceException("the HUD item's quads hold a null entry"); }

void HUDBaseContent::SetCurveData(std::shared_ptr<SkipMotionCurveData> data) {
    if (!data) throw engine::NullReferenceException("the curve set is null");
    for (auto* c : {&data->curve_x_axial, &data->curve_y_axial, &data->curve_scale, &data->curve_speed, &data->curve_alpha}) {
        if (!*c) throw engine::NullReferenceException("a curve of the curve set is null");
        (*c)->preWrapMode = engine::WrapMode::Loop;
        (*c)->postWrapMode = engine::WrapMode::Loop;
    }
    // Milliseconds become the seconds curTime counts in: 1500 gives 1.5. A null curve raises
    // before this point, so the item then keeps its former set and duration.
    duration = static_cast<float>(data->duration) / 1000.0f;
    _curveData = std::move(data);
}

void HUDBaseContent::AllocateBuffer(int32_t num) {
    if (vertBufferNum >= num) return;
    vertBufferNum = num;
    auto n = static_cast<size_t>(num);
    // Two indices per vertex cover a quad's six per four: 30 vertices come with 60 indices, and
    // the 7 quads that fit need 42.
    GrowTo(verts, n), GrowTo(uvs, n), GrowTo(color32, n), GrowTo(triangles, 2 * n);
}

void HUDBaseContent::CheckAndResizeBuffer() {
    // Grows as soon as the quads fill the buffer: 8 quads need 32 >= 30, which raises it to 60,
    // and 15 quads reach 60 >= 60, which raises it to 90. One step per Append is enough, as a quad
    // adds 4 vertices and a step 30.
    if (4 * static_cast<int64_t>(quads.size()) >= vertBufferNum) AllocateBuffer(vertBufferNum + kBufferStep);
}

std::shared_ptr<HUDQuad> HUDBaseContent::GetTemporary() {
    if (recycleQuadList.empty()) return std::make_shared<HUDQuad>();
    auto q = std::move(recycleQuadList.front());
    recycleQuadList.pop_front();
    return q;
}

void HUDBaseContent::Append(const std::string& spriteName) {
    ThrowIfDestroyed();
    auto mesh = _parentMesh.lock();
    if (!mesh) throw engine::NullReferenceException("the HUD item has no parent mesh");
    if (currRow < 0 || currRow >= kMaxRows) throw engine::IndexOutOfRangeException("a HUD item has at most 20 rows");
    // Looked up before a quad is taken, so an unknown name uses up neither a pooled quad nor a
    // column.
    auto sprite = mesh->FindSprite(spriteName);
    if (!sprite) return;
    auto quad = GetTemporary();
    quad->SetSprite(std::move(sprite));
    quad->SetColRow(currCol, currRow);
    // A row is as wide as the sum of its quads and as high as its tallest: 10 x 20 followed by 15
    // x 12 gives 25 x 20.
    auto& row = rowMaxSize[static_cast<size_t>(currRow)];
    row.x += quad->GetVertWidth();
    row.y = std::max(quad->GetVertHeight(), row.y);
    quads.push_back(std::move(quad));
    CheckAndResizeBuffer();
    ++currCol;
}

void HUDBaseContent::CalcQuadsVert() {
    ThrowIfDestroyed();
    float ax = _startVertPos.x, ay = _startVertPos.y;
    float w = 0, h = 0;
    for (const auto& r : rowMaxSize) w = std::max(w, r.x), h += r.y;
    _rectMaxWidth = w, _rectMaxHeight = h;
    float top = ay;
    // InsertNewLine does not stop at the last row, so currRow can lie past the array; Append
    // refuses such rows.
    int32_t lastRow = std::min(currRow, kMaxRows - 1);
    for (int32_t r = 0; r <= lastRow; ++r) {
        const auto& size = rowMaxSize[static_cast<size_t>(r)];
        float x = ax;
        for (size_t i = 0; i < quads.size(); ++i) {
            HUDQuad& q = QuadAt(i);
            if (q.GetRow() != r) continue;
            float qw = q.GetVertWidth();
            q.SetCenterPosInContent(ax, ay);
            // Centres each row on the anchor's x and the block of rows on its y. With the anchor
            // at 0, rows 20 and 10 high and quads of full height, h is 30 and the start y is 0 -
            // 10 + 10 + 15 = 15, then -20 - 5 + 5 + 15 = -5. A quad 12 high in the first row
            // starts 4 lower, half the difference.
            q.SetStartVert(x - size.x / 2, top - size.y / 2 + q.GetVertHeight() / 2 + h / 2);
            x += qw;
        }
        top -= size.y;
    }
}

void HUDBaseContent::Update() {
    ThrowIfDestroyed();
    if (_isStop) return;
    // Reaching the duration just sets the flag; HUDBaseMesh::Update later moves flagged items to
    // its pool.
    if (curTime >= duration) {
        _isStop = true;
        return;
    }
    _isStopRender = false;
    if (!_curveData) throw engine::NullReferenceException("the HUD item has no curve set");
    const SkipMotionCurveData& d = *_curveData;
    // The set's curves mostly share their key times: evaluated together, they share the work.
    const engine::AnimationCurve* curves[] = {Checked(d.curve_speed), Checked(d.curve_x_axial), Checked(d.curve_y_axial),
                                              Checked(d.curve_alpha), Checked(d.curve_scale)};
    float v[std::size(curves)];
    engine::AnimationCurve::EvaluateMany(curves, curTime, v);
    // The results come in the order of the curves array, so the two must be changed together.
    // Speed multiplies the offsets and the scale but not alpha: speed 2 with an x curve at 5
    // shifts the quads by 10.
    speed = v[0];
    v_axial.x = v[1] * speed;
    v_axial.y = v[2] * speed;
    alpha = AlphaByte(v[3]);
    scale = v[4] * speed;
    DrawBuffer();
    CleanUpBuffer();
    // Advanced after drawing, so the first frame samples the curves at time 0.
    curTime += engine::GameClock().DeltaTime();
}

void HUDBaseContent::DrawBuffer() {
    ThrowIfDestroyed();
    size_t n = quads.size();
    if (n == 0) return;
    CheckBuffers(4 * n, 6 * n);
    int32_t b = _renderVertBeginIndex;
    engine::Vector3* pv = verts.data();
    engine::Vector2* pu = uvs.data();
    engine::Color32* pc = color32.data();
    int32_t* pt = triangles.data();
    const engine::Color32 colour(255, 255, 255, alpha);
    const float dx = v_axial.x, dy = v_axial.y;
    for (size_t i = 0; i < n; ++i) {
        HUDQuad& q = QuadAt(i);
        q.SetScale(scale);
        const auto& c = q.GetVert();
        const auto& uv = q.GetUV();
        if (uv.size() < 4) throw engine::IndexOutOfRangeException("a HUD sprite has fewer than four UVs");
        size_t j = 4 * i;
        for (size_t k = 0; k < 4; ++k) {
            // The curve's y is subtracted, so a positive value lowers the quad's y.
            pv[j + k] = engine::Vector3(c[k].x + dx, c[k].y - dy, 0);
            pu[j + k] = uv[k];
            pc[j + k] = colour;
        }
        // Indices already count in the merged mesh: quad 2 with a begin index of 40 gives v = 48
        // and writes 48, 49, 50, 50, 49, 51, two triangles sharing the edge 49-50.
        auto v = static_cast<int32_t>(j) + b;
        int32_t* t = pt + 6 * i;
        t[0] = v, t[1] = v + 1, t[2] = v + 2, t[3] = v + 2, t[4] = v + 1, t[5] = v + 3;
    }
    _vertUsedNum = _uvUsedNum = _color32UsedNum = static_cast<int32_t>(4 * n);
    _trianglesUsedNum = static_cast<int32_t>(6 * n);
}

void HUDBaseContent::PrefetchQuads() const {
    for (const auto& q : quads) hud::PrefetchForWrite(q.get(), sizeof(HUDQuad));
}

void HUDBaseContent::PrefetchLists() const {
    hud::PrefetchForWrite(quads.data(), quads.size() * sizeof(quads[0]));
    auto n = std::min(4 * quads.size(), verts.size());
    hud::PrefetchForWrite(verts.data(), n * sizeof(engine::Vector3));
    hud::PrefetchForWrite(uvs.data(), std::min(n, uvs.size()) * sizeof(engine::Vector2));
    hud::PrefetchForWrite(color32.data(), std::min(n, color32.size()) * sizeof(engine::Color32));
    hud::PrefetchForWrite(triangles.data(), std::min(6 * quads.size(), triangles.size()) * sizeof(int32_t));
}

void HUDBaseContent::BlankQuadSlots(size_t fromQuad, size_t toQuad) {
    if (fromQuad >= toQuad) return;
    CheckBuffers(4 * toQuad, 6 * toQuad);
    std::fill(verts.begin() + 4 * fromQuad, verts.begin() + 4 * toQuad, engine::Vector3());
    std::fill(uvs.begin() + 4 * fromQuad, uvs.begin() + 4 * toQuad, engine::Vector2());
    std::fill(color32.begin() + 4 * fromQuad, color32.begin() + 4 * toQuad, engine::Color32(255, 255, 255, 255));
    // Zero indices make triangles without area, so blanked slots draw nothing.
    std::fill(triangles.begin() + 6 * fromQuad, triangles.begin() + 6 * toQuad, 0);
}

void HUDBaseContent::CleanUpBuffer() {
    ThrowIfDestroyed();
    size_t n = quads.size();
    // After 5 quads and now 3, slots 3 and 4 are blanked: vertices 12 to 19 and indices 18 to 29.
    // A negative count is raised to 0, as the cast would turn it into a huge slot number.
    BlankQuadSlots(n, static_cast<size_t>(std::max(lastQuadsCount, 0)));
    lastQuadsCount = static_cast<int32_t>(n);
}

void HUDBaseContent::ReleaseTemporary(const std::shared_ptr<HUDQuad>& quad) {
    ThrowIfDestroyed();
    if (!quad) throw engine::NullReferenceException("the quad to release is null");
    hud::Recycle(quads, recycleQuadList, quad);
}

void HUDBaseContent::StopRender() {
    // With zero counts the mesh merges nothing from this item until DrawBuffer sets them again.
    _vertUsedNum = _uvUsedNum = _color32UsedNum = _trianglesUsedNum = 0;
    _isStopRender = true;
}

engine::Rect HUDBaseContent::GetRect() {
    _rect = engine::Rect(_startVertPos.x - _rectMaxWidth / 2, _startVertPos.y, _rectMaxWidth, _rectMaxHeight);
    return _rect;
}

void HUDBaseContent::Clear() {
    ThrowIfDestroyed();
    _parentMesh.reset();
    _curveData.reset();
    currCol = 0, currRow = 0;
    curTime = 0;
    _isStop = false;
    rowMaxSize.fill(engine::Vector2());
    // Null entries are dropped here because ReleaseTemporary raises on them. lastQuadsCount stays,
    // so a reused item's next CleanUpBuffer still blanks the slots of its former use.
    while (!quads.empty()) {
        if (!quads.back()) {
            quads.pop_back();
            continue;
        }
        ReleaseTemporary(quads.back());
    }
}

void HUDBaseContent::Destroy() {
    if (IsDestroyed()) return;
    _parentMesh.reset();
    _curveData.reset();
    for (auto& q : quads)
        if (q) q->Destroy();
    quads = {};
    for (auto& q : recycleQuadList) q->Destroy();
    recycleQuadList = {};
    verts = {}, uvs = {}, color32 = {}, triangles = {};
    vertBufferNum = 0;
    engine::MarkObjectDestroyed(*this);
}
