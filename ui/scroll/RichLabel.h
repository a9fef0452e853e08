#pragma once
// A mesh modifier that turns the text label on its object into a rich-text label: colour
// spans, links and inline images in a mark-up text. The mark-up becomes the label's output
// text (colour and link tags removed, a marker prefix in front, image tags kept), with tables
// of output-text ranges; every mesh rebuild of the label then hides the prefix, measures the
// text, paints the colours, boxes and underlines the links and moves one child image over each
// image placeholder. Character k of the output text owns stream vertices 6k to 6k+5, so every
// position counts UTF-16 units. Clicks on a link raise OnHrefClick with its parameter.
// Main thread only; parsing shares one builder, so it is not re-entrant.
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/ui/ListenerEvent.h"
#include "engine/ui/UIMeshModifier.h"
#include "engine/ui/UIVertex.h"

namespace engine {
class UIImage;
class UIRect;
class UITextLabel;
class UIPointerEvent;
namespace text {
struct Regex16Match;
}
}  // namespace engine

class RichLabel : public engine::UIMeshModifier {
public:
    struct RangeInfo {
        int32_t StartIndex = 0;
        int32_t EndIndex = 0;
    };
    struct ColorInfo : RangeInfo {
        engine::Color TextColor;
    };
    struct HrefInfo : RangeInfo {
        std::string Param;
        std::vector<engine::Rect> Boxes;
    };
    struct ImageInfo : RangeInfo {
        std::string Name;
        engine::Vector2 Position;
        engine::Vector2 Size;
        float Scale = 0;
    };
    class HrefClickEvent : public engine::ListenerEvent<std::string> {};

    std::shared_ptr<engine::UITextLabel> txtCom;
    // One no-break space, offered to scripts for building texts (the label never reads it);
    // back to that at each Player::Reset.
    static std::string& NoBreakingSpace();

    void OnCreated() override;

    const std::u16string& text() const { return m_Text; }
    // Raises, before any change, when an image tag's number does not parse.
    void SetText(std::u16string value);
    void Rebuild();
    std::u16string ParseColor(std::u16string_view text);
    std::u16string ParseHref(std::u16string_view text);
    std::u16string ParseImage(std::u16string_view text);

    void OnMeshRebuild(engine::UIVertexBuffer& vb) override;

    float GetPreferredWidth(std::u16string_view str) const;
    float GetPreferredHeight(std::u16string_view str, float width = 312) const;
    float TextWidth() const { return m_TextWidth; }
    float TextHeight() const { return m_TextHeight; }
    const std::shared_ptr<engine::UIRect>& ImageHolder() const { return m_ImageHolder; }

    const std::shared_ptr<HrefClickEvent>& OnHrefClick() const { return m_HrefClickEvent; }
    void SetOnHrefClick(std::shared_ptr<HrefClickEvent> e) { m_HrefClickEvent = std::move(e); }
    static std::string GetParamStr(std::u16string_view text);

    const std::vector<ColorInfo>& colorInfos() const { return m_ColorInfos; }
    const std::vector<HrefInfo>& hrefInfos() const { return m_HrefInfos; }
    const std::vector<ImageInfo>& imageInfos() const { return m_ImageInfos; }
    const std::vector<std::shared_ptr<engine::UIImage>>& images() const { return m_Images; }

    void OnPointerClicked(const std::shared_ptr<engine::UIPointerEvent>& eventData) override;

private:
    engine::UITextLabel& Label() const;
    std::u16string ParseColorInto(std::u16string_view text, std::vector<ColorInfo>& colors) const;
    static std::u16string ParseHrefInto(std::u16string_view text, std::vector<HrefInfo>& hrefs, std::vector<ColorInfo>& colors);
    static void AdujstIndex(std::vector<ColorInfo>& colors, int start, int end, int cut, int endcut);
    // The output text with its tables and its image tags, built aside: raises when an image
    // tag's number does not parse.
    std::u16string BuildAside(std::u16string_view markup, std::vector<ColorInfo>& colors, std::vector<HrefInfo>& hrefs,
                              std::vector<engine::text::Regex16Match>& images) const;
    // ParseImage's work on the image tags found in a text (which outlives the call).
    void ApplyImages(const std::vector<engine::text::Regex16Match>& matches);
    std::shared_ptr<engine::UIImage> CreateImage();
    // The bounds of the stream's drawn vertices (not transparent, not at uv0 (0, 0)) past the
    // `hidden` first ones, and the position of the first vertex.
    struct TextBounds {
        size_t hidden = 0;
        engine::Vector3 first;
        float minX = std::numeric_limits<float>::infinity(), maxX = -std::numeric_limits<float>::infinity();
        float minY = std::numeric_limits<float>::infinity(), maxY = -std::numeric_limits<float>::infinity();
        void Add(size_t position, const engine::UIVertex& v);
    };
    void GetTextSize(const TextBounds& bounds, size_t count);
    void ModifyColorMesh(std::vector<engine::UIVertex>& verts) const;
    void ModifyHrefMesh(std::vector<engine::UIVertex>& verts, engine::Vector2 underlineUv);
    void ModifyImageMesh(std::vector<engine::UIVertex>& verts);

    std::u16string m_Text;
    std::vector<ColorInfo> m_ColorInfos;
    std::vector<HrefInfo> m_HrefInfos;
    std::shared_ptr<HrefClickEvent> m_HrefClickEvent = std::make_shared<HrefClickEvent>();
    float m_UnderLineHeight = 1;
    std::shared_ptr<engine::UIRect> m_ImageHolder;
    std::vector<std::shared_ptr<engine::UIImage>> m_Images;
    std::vector<ImageInfo> m_ImageInfos;
    float m_TextWidth = 0;
    float m_TextHeight = 0;
};
