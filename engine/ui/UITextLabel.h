#pragma once
// A text label: a graphic whose mesh is its text laid out by TextLayout with its font (the
// built-in one when it has none), one quad per UTF-16 unit of the text on the lines kept.
// Layout runs at the canvas's scale factor (pixels per unit) in the label's rectangle. When a
// font's atlas moves glyphs the label rebuilds at once, unless `ignoreAtlasRebuilds` is set
// (it is while the label fills its own mesh). Main thread only.
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/Font.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UIMaskableGraphic.h"

namespace engine {

class UITextLabel : public UIMaskableGraphic {
public:
    std::shared_ptr<Font> font;
    int fontSize = 14;
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool supportRichText = true;
    float lineSpacing = 1;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    bool ignoreAtlasRebuilds = false;

    std::string text() const;
    const std::u16string& text16() const { return text_; }
    // Stores the text and marks the vertices dirty; types built on the label refine it.
    virtual void SetText(std::u16string value);
    void SetText(std::string_view utf8);
    int textChangeCount() const { return textChanges_; }

    // The font the label draws with.
    std::shared_ptr<Font> usedFont() const { return font ? font : Font::Builtin(); }
    // The canvas's scale factor; 1 without a canvas.
    float pixelsPerUnit() const;
    // The layout settings for a rectangle of `extents` units.
    TextLayoutSettings GetGenerationSettings(Vector2 extents) const;
    // The layout of the last mesh fill.
    const TextLayout& layout() const { return layout_; }
    // A layout of another text with the label's settings in a box of `extents` units; valid
    // until the next measure.
    const TextLayout& Measure(std::u16string_view text, Vector2 extents) const;

    // From the layout, in units: the text's width without wrapping, its height wrapped at the
    // rectangle's width.
    float preferredWidth() const;
    float preferredHeight() const;

    std::shared_ptr<Texture> mainTexture() const override;
    void OnMeshRebuild(UIVertexBuffer& vb) override;
    void OnEnabled() override;
    void OnDisabled() override;

    void CopyFieldsTo(SceneComponent& clone) const override;

private:
    void OnAtlasRebuilt(const std::shared_ptr<Font>& rebuilt);

    std::u16string text_;
    int textChanges_ = 0;
    TextLayout layout_;
    mutable TextLayout measure_;
    Font::AtlasRebuiltEvent::Subscription atlasSubscription_;
};

}  // namespace engine
