#pragma once
// A text label with clickable links and animated inline images. Setting its text turns the
// mark-up into the output text it stores and shows (link tags removed, a marker prefix in
// front, colour and image tags kept for the label's own rich-text handling) with a record per
// link; every vertex-dirtying change re-reads the image tags of that text and configures one
// child face animation per tag. Its own mesh fill places each image by its placeholder's
// lower-left corner (moved by the tag's offsets) and hides the placeholder, hides the prefix,
// and boxes and underlines the links. Only the links are pointer targets; a click on one
// raises OnHrefClick with its parameter. Positions count UTF-16 units: character k owns quad
// vertices 4k to 4k+3. Main thread only; output texts share one builder.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/ui/ListenerEvent.h"
#include "engine/ui/UIHitTestFilter.h"
#include "engine/ui/UITextLabel.h"
#include "engine/ui/UIVertex.h"
#include "ui/scroll/RichTextPasses.h"

namespace engine {
class Camera;
class UIPointerEvent;
namespace text {
class Regex16;
}
}  // namespace engine

namespace Rare {
class FaceAnimateSprite;
}

class LinkImageText : public engine::UITextLabel, public engine::UIHitTestFilter {
public:
    struct ImageInfo {
        int32_t startIdx = 0;  // the placeholder quad's first and last vertex, both inclusive
        int32_t endIdx = 0;
    };
    struct HrefInfo {
        int32_t startIndex = 0;  // the link text's output positions, end exclusive
        int32_t endIndex = 0;
        engine::Color32 color;  // the underline's
        std::string param;      // as written, not trimmed
        std::string name;       // the link text
        std::vector<engine::Rect> boxes;
    };
    class HrefClickEvent : public engine::ListenerEvent<std::string> {};

    // Stores the mark-up's output text (text16() reads it back). Raises, before anything
    // changes, when a number of an image tag of that output text does not parse.
    using engine::UITextLabel::SetText;
    void SetText(std::u16string value) override;
    // Marks the vertices for rebuild and configures the images at once.
    void SetVerticesDirty() override;
    std::shared_ptr<Rare::FaceAnimateSprite> CreateImage();

    bool OnHitTest(engine::Vector2 screenPoint, const std::shared_ptr<engine::Camera>& eventCamera) override;
    void OnPointerClicked(const std::shared_ptr<engine::UIPointerEvent>& eventData) override;

    // An empty str measures the stored output text.
    float GetPreferredWidth(std::u16string_view str) const;
    float GetPreferredHeight(std::u16string_view str, float width = 312) const;

    const std::shared_ptr<HrefClickEvent>& OnHrefClick() const { return m_OnHrefClick; }
    void SetOnHrefClick(std::shared_ptr<HrefClickEvent> e) { m_OnHrefClick = std::move(e); }

    const std::vector<std::shared_ptr<Rare::FaceAnimateSprite>>& images() const { return m_ImagesPool; }
    const std::vector<ImageInfo>& imageInfos() const { return m_ImagesVertexIndex; }
    const std::vector<HrefInfo>& hrefInfos() const { return m_HrefInfos; }

protected:
    // The output text of a mark-up; replaces the link records.
    virtual std::u16string GetOutputText(std::u16string_view text);
    void OnMeshRebuild(engine::UIVertexBuffer& vb) override;

private:
    void UpdateQuadImage();
    // Loads the tag's face onto the image, or leaves the image as it was when it cannot.
    void ShowFace(Rare::FaceAnimateSprite& image, const std::string& name, std::u16string_view type, int32_t ofx, int32_t ofy);
    void RefreshImage(engine::UIVertexBuffer& vb);
    void RefreshHrefBoxes(std::vector<engine::UIVertex>& verts, engine::Vector2 underlineUv);
    const HrefInfo* LinkAt(engine::Vector2 local) const;

    std::vector<std::shared_ptr<Rare::FaceAnimateSprite>> m_ImagesPool;
    std::vector<ImageInfo> m_ImagesVertexIndex;
    std::vector<HrefInfo> m_HrefInfos;
    static std::u16string& s_TextBuilder();
    std::shared_ptr<HrefClickEvent> m_OnHrefClick = std::make_shared<HrefClickEvent>();
    static const engine::text::Regex16& s_ImageRegex();
    static const engine::text::Regex16& s_HrefRegex();
    static const engine::text::Regex16& ColorRegex();

public:
    // One no-break space, offered to scripts for building texts (the label never reads it);
    // back to that at each Player::Reset.
    static std::string& NoBreakingSpace();

private:
    static constexpr std::u16string_view UnderLineChar = RichTextPasses::kUnderLineChar;
    float m_UnderLineHeight = 2;
};
