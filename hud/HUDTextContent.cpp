/*
 * Turns a string into glyph quads and keeps them at the item's anchor. SetText stores the text and
 * its style, subscribes to atlas rebuilds and calls RebuildFontMesh, which runs BuildFontMesh for
 * the shadow, when it is on, and then for the text. BuildFontMesh writes UVs and colours straight
 * to the final arrays, but corners and indices to temporary ones. Update copies those over with
 * the anchor and begin index added, so moving the item needs no new layout.
 */
#include "hud/HUDTextContent.h"

#include <algorithm>

#include "engine/core/BindWeak.h"
#include "engine/core/Exception.h"
#include "engine/text/Utf.h"
#include "hud/HUDBaseMesh.h"

namespace {

template <class V>
void GrowTo(V& v, size_t n) {
    if (v.size() < n) v.resize(n);
}

}  // namespace

// Null when the mesh is gone, destroyed or has no font. SetText and RebuildFontMesh then do
// nothing, while Update on a running item throws.
std::shared_ptr<engine::Font> HUDTextContent::MeshFont() const {
    auto mesh = _parentMesh.lock();
    return mesh && !mesh->IsDestroyed() ? mesh->font : nullptr;
}

// `num` counts vertices. A quad takes 4 vertices and 6 indices, so twice `num` leaves room to
// spare: 40 vertices need 60 indices and get 80. The temporary arrays grow but are not shrunk
// here.
void HUDTextContent::AllocateBuffer(int32_t num) {
    HUDBaseContent::AllocateBuffer(num);
    if (num <= 0) return;
    GrowTo(_tempVerts, static_cast<size_t>(num));
    GrowTo(_tempTriangles, 2 * static_cast<size_t>(num));
}

void HUDTextContent::CheckAndResizeBuffer() {
    int32_t needed = 4 * GlyphQuads();
    if (needed >= vertBufferNum) AllocateBuffer(needed + kBufferStep);
}

void HUDTextContent::SetText(const std::string& text, engine::Color color, int32_t fontSize, int32_t fontStyle) {
    ThrowIfDestroyed();
    if (!MeshFont()) return;
    // Stored before CheckAndResizeBuffer, which sizes the buffers from this string's length. A
    // character outside the basic plane becomes two units and so takes two quads.
    _textStr = engine::text::ToUtf16(text);
    _fontSize = fontSize;
    _color = color;
    _fontStyle = static_cast<engine::FontStyle>(fontStyle);
    CheckAndResizeBuffer();
    if (!subscription_.active()) {
        auto self = std::static_pointer_cast<HUDTextContent>(shared_from_this());
        // Bound weakly, so the subscription does not keep the item alive. The item must already be
        // owned by a shared_ptr here.
        subscription_ = engine::Font::AtlasRebuilt().Subscribe(
            engine::BindWeak(self, [](HUDTextContent& t, const std::shared_ptr<engine::Font>& f) { t.OnFontTextureRebuilt(f); }));
    }
    RebuildFontMesh();
}

void HUDTextContent::OnFontTextureRebuilt(const std::shared_ptr<engine::Font>&) {
    if (MeshFont()) RebuildFontMesh();
}

void HUDTextContent::RebuildFontMesh() {
    auto font = MeshFont();
    if (!font) return;
    if (_textStr.empty()) {
        // Nothing to show: the next pass blanks the old glyph slots and draws none.
        _vertUsedNum = _uvUsedNum = _color32UsedNum = _trianglesUsedNum = 0;
        _rectMaxWidth = _rectMaxHeight = 0;
        return;
    }
    font->PrepareGlyphs(_textStr, _fontSize, _fontStyle);
    int32_t startVert = 0, startTriangle = 0;
    if (showShadows) {
        BuildFontMesh(0, 0, true, shadowsColor);
        startVert = _vertUsedNum, startTriangle = _trianglesUsedNum;
    }
    // The text's quads follow the shadow's. With five letters the shadow fills vertices 0 to 19
    // and indices 0 to 29, so the text starts at 20 and 30.
    BuildFontMesh(startVert, startTriangle, false, _color);
    Update();
}

void HUDTextContent::BuildFontMesh(int32_t startVertIndex, int32_t startTriangleIndex, bool isBuildShadows, engine::Color c) {
    CheckAndResizeBuffer();
    auto font = MeshFont();
    if (!font) throw engine::NullReferenceException("the HUD text item's mesh has no font");
    int w = 0, h = 0;
    engine::GlyphInfo g;
    for (char16_t ch : _textStr) {
        g = {};
        font->GetGlyphInfo(ch, _fontSize, _fontStyle, g);
        w += g.advance;
        h = std::max(h, g.maxY - g.minY);
    }
    _rectMaxWidth = static_cast<float>(w) * kUnitsPerPixel;
    _rectMaxHeight = static_cast<float>(h) * kUnitsPerPixel;
    if (_textStr.empty()) return;
    size_t n = _textStr.size();
    size_t endVert = static_cast<size_t>(startVertIndex) + 4 * n, endTriangle = static_cast<size_t>(startTriangleIndex) + 6 * n;
    if (startVertIndex < 0 || startTriangleIndex < 0 || endVert > _tempVerts.size() || endTriangle > _tempTriangles.size())
        throw engine::IndexOutOfRangeException("the HUD text item's glyph buffers are too short");
    CheckBuffers(endVert, 0);
    // Half the summed advances to the left centres the line: two glyphs advancing 10 pixels each
    // start at -10 and 0.
    float x = -static_cast<float>(w) / 2, y = 0;
    if (isBuildShadows) x += 1, y = -1;
    const engine::Color32 c32 = c;
    const float k = kUnitsPerPixel;
    for (size_t i = 0; i < n; ++i) {
        g = {};
        font->GetGlyphInfo(_textStr[i], _fontSize, _fontStyle, g);
        auto v = static_cast<size_t>(startVertIndex) + 4 * i;
        auto t = static_cast<size_t>(startTriangleIndex) + 6 * i;
        float left = (x + g.minX) * k, right = (x + g.maxX) * k, bottom = (y + g.minY) * k, top = (y + g.maxY) * k;
        _tempVerts[v] = {left, top, 0};
        _tempVerts[v + 1] = {right, top, 0};
        _tempVerts[v + 2] = {right, bottom, 0};
        _tempVerts[v + 3] = {left, bottom, 0};
        for (size_t q = 0; q < 4; ++q) uvs[v + q] = g.uv[q], color32[v + q] = c32;
        auto vi = static_cast<int32_t>(v);
        int32_t* tri = &_tempTriangles[t];
        tri[0] = vi, tri[1] = vi + 1, tri[2] = vi + 2, tri[3] = vi, tri[4] = vi + 2, tri[5] = vi + 3;
        // Counted from the start of the arrays, not of this pass, so after the text pass the
        // totals include the shadow.
        _vertUsedNum = _uvUsedNum = _color32UsedNum = vi + 4;
        _trianglesUsedNum = static_cast<int32_t>(t) + 6;
        x += static_cast<float>(g.advance);
    }
}

void HUDTextContent::Update() {
    ThrowIfDestroyed();
    if (_isStop || _isStopRender) return;
    auto font = MeshFont();
    if (!font) throw engine::NullReferenceException("the HUD text item has no mesh with a font");
    // Comes before the used counts are read, so if an atlas rebuild fires during this call, the
    // copy below takes the new glyphs.
    font->PrepareGlyphs(_textStr, _fontSize, _fontStyle);
    auto nv = static_cast<size_t>(std::max(_vertUsedNum, 0)), nt = static_cast<size_t>(std::max(_trianglesUsedNum, 0));
    if (_vertUsedNum < 0 || _trianglesUsedNum < 0 || nv > _tempVerts.size() || nt > _tempTriangles.size())
        throw engine::IndexOutOfRangeException("the HUD text item's used counts lie outside its buffers");
    CheckBuffers(nv, nt);
    float ax = _startVertPos.x, ay = _startVertPos.y;
    for (size_t j = 0; j < nv; ++j) verts[j] = engine::Vector3(ax + _tempVerts[j].x, ay + _tempVerts[j].y, 0);
    for (size_t j = 0; j < nt; ++j) triangles[j] = _renderVertBeginIndex + _tempTriangles[j];
    int32_t glyphs = GlyphQuads();
    // Slots filled last time but not now must be blanked: going from five letters to three with
    // shadows leaves 10 - 6 = 4 old quads.
    BlankQuadSlots(static_cast<size_t>(glyphs), static_cast<size_t>(std::max(lastTextLength, 0)));
    lastTextLength = glyphs;
}

void HUDTextContent::RecoverRender() {
    // Cleared first, because RebuildFontMesh ends in Update, which returns early while the flag is
    // set.
    _isStopRender = false;
    RebuildFontMesh();
}

void HUDTextContent::Clear() {
    // A cleared item no longer reacts to atlas rebuilds; the next SetText on a mesh with a font
    // subscribes again.
    subscription_.Reset();
    HUDBaseContent::Clear();
}

void HUDTextContent::Destroy() {
    _tempVerts = {}, _tempTriangles = {};
    subscription_.Reset();
    HUDBaseContent::Destroy();
}
