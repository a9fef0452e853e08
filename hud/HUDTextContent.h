#pragma once
// One line of text drawn glyph by glyph with the mesh's font at 0.01 world units per font pixel,
// centred on the anchor with its baseline on it, under a black shadow one font pixel right and
// down (the shadow's quads first, so the text lies over it). Glyph corners, UVs and colours are
// built when the text or a font atlas changes; each frame only adds the anchor and the begin
// index. The item rebuilds on every font's atlas rebuild while subscribed: from its first SetText
// on a mesh with a font until Clear, Destroy or its end. An empty text shows nothing. Main
// thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Font.h"
#include "hud/HUDBaseContent.h"

class HUDTextContent : public HUDBaseContent {
public:
    static constexpr float kUnitsPerPixel = 0.01f;
    static constexpr int32_t kDefaultFontSize = 18;

    HUDTextContent() { AllocateBuffer(kBufferStep); }  // the override, with this kind's fields set

    void SetSyncPosition(engine::Vector3 pos) { _syncPosition = pos; }
    // Nothing without a parent mesh with a font: the text is not even stored.
    void SetText(const std::string& text, engine::Color color, int32_t fontSize = kDefaultFontSize, int32_t fontStyle = 0);
    bool subscribed() const { return subscription_.active(); }

protected:
    void AllocateBuffer(int32_t num) override;
    void CheckAndResizeBuffer() override;

public:
    void Update() override;
    // Shows a stopped item again and rebuilds its glyphs.
    void RecoverRender() override;
    void Clear() override;
    void Destroy() override;

private:
    void OnFontTextureRebuilt(const std::shared_ptr<engine::Font>& font);
    void RebuildFontMesh();
    void BuildFontMesh(int32_t startVertIndex, int32_t startTriangleIndex, bool isBuildShadows, engine::Color c);
    std::shared_ptr<engine::Font> MeshFont() const;
    int32_t GlyphQuads() const { return static_cast<int32_t>(_textStr.size()) * (showShadows ? 2 : 1); }

    bool showShadows = true;
    engine::Color shadowsColor{0, 0, 0, 1};
    engine::Vector3 _syncPosition;
    std::vector<engine::Vector3> _tempVerts;  // glyph corners about the anchor, world units
    std::vector<int32_t> _tempTriangles;      // indices local to the item
    std::u16string _textStr;                  // one glyph quad per UTF-16 unit
    int32_t _fontSize = 0;
    engine::Color _color{1, 1, 1, 1};
    engine::FontStyle _fontStyle = engine::FontStyle::Normal;
    int32_t lastTextLength = 0;
    engine::Font::AtlasRebuiltEvent::Subscription subscription_;
};
