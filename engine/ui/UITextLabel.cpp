/*
 * Turns a string and its style into textured quads and measures the space the text wants. Both
 * uses share GetGenerationSettings but fill separate layouts, so measuring leaves the drawn one
 * alone. While enabled, the label also listens for font atlas rebuilds and remakes its mesh when
 * its own font is concerned.
 */
#include "engine/ui/UITextLabel.h"

#include "engine/core/BindWeak.h"
#include "engine/core/SharedFrom.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Utf.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIRect.h"

namespace engine {

std::string UITextLabel::text() const {
    return text::FromUtf16(text_, true);
}

void UITextLabel::SetText(std::u16string value) {
    text_ = std::move(value);
    // Counted even when the new text equals the old.
    ++textChanges_;
    SetVerticesDirty();
}

void UITextLabel::SetText(std::string_view utf8) {
    SetText(text::ToUtf16(utf8));
}

float UITextLabel::pixelsPerUnit() const {
    auto c = canvas();
    // Used as a divisor below, so a missing canvas or a scale of zero or less falls back to 1.
    return c && c->scaleFactor > 0 ? c->scaleFactor : 1.0f;
}

TextLayoutSettings UITextLabel::GetGenerationSettings(Vector2 extents) const {
    TextLayoutSettings s;
    s.font = usedFont();
    s.fontSize = fontSize;
    s.fontStyle = fontStyle;
    s.lineSpacing = lineSpacing;
    s.richText = supportRichText;
    s.alignment = alignment;
    s.horizontalOverflow = horizontalOverflow;
    s.verticalOverflow = verticalOverflow;
    s.extents = extents;
    auto rect = GetComponent<UIRect>();
    s.pivot = rect ? rect->pivot() : Vector2{0.5f, 0.5f};
    s.scaleFactor = pixelsPerUnit();
    s.color = color();
    return s;
}

// The reference is to the shared measuring layout; the next call overwrites it.
const TextLayout& UITextLabel::Measure(std::u16string_view text, Vector2 extents) const {
    measure_.Populate(text, GetGenerationSettings(extents));
    return measure_;
}

float UITextLabel::preferredWidth() const {
    // The settings carry the canvas scale, so dividing brings the result back to layout units: 300
    // at scale 2 is 150.
    return measure_.GetPreferredWidth(text_, GetGenerationSettings({0, 0})) / pixelsPerUnit();
}

float UITextLabel::preferredHeight() const {
    auto rect = GetComponent<UIRect>();
    // The height is asked for at the rectangle's present width, so a width change can alter it.
    Vector2 extents{rect ? rect->rect().width : 0, 0};
    return measure_.GetPreferredHeight(text_, GetGenerationSettings(extents)) / pixelsPerUnit();
}

std::shared_ptr<Texture> UITextLabel::mainTexture() const {
    return usedFont()->texture();
}

void UITextLabel::OnMeshRebuild(UIVertexBuffer& vb) {
    auto rect = GetComponent<UIRect>();
    Vector2 extents = rect ? Vector2{rect->rect().width, rect->rect().height} : Vector2{0, 0};
    // Filling the layout can itself rebuild the atlas, and OnAtlasRebuilt would then start a
    // second rebuild inside this one.
    ignoreAtlasRebuilds = true;
    layout_.Populate(text_, GetGenerationSettings(extents));
    ignoreAtlasRebuilds = false;
    const auto& v = layout_.vertices();
    // Four vertices make a quad, so a remainder is cut off: 10 vertices give 8.
    vb.AddQuads(std::span<const UIVertex>(v.data(), v.size() / 4 * 4));
}

void UITextLabel::OnEnabled() {
    UIMaskableGraphic::OnEnabled();
    atlasSubscription_ = Font::AtlasRebuilt().Subscribe(BindWeak(SharedFrom(this), &UITextLabel::OnAtlasRebuilt));
}

void UITextLabel::OnDisabled() {
    atlasSubscription_.Reset();
    UIMaskableGraphic::OnDisabled();
}

void UITextLabel::OnAtlasRebuilt(const std::shared_ptr<Font>& rebuilt) {
    // The event reports rebuilds of other fonts too.
    if (ignoreAtlasRebuilds || rebuilt != usedFont() || !isActiveAndEnabled()) return;
    RebuildImmediately();
}

void UITextLabel::CopyFieldsTo(SceneComponent& clone) const {
    UIMaskableGraphic::CopyFieldsTo(clone);
    auto& c = static_cast<UITextLabel&>(clone);
    c.font = font, c.fontSize = fontSize, c.fontStyle = fontStyle, c.alignment = alignment;
    c.supportRichText = supportRichText, c.lineSpacing = lineSpacing;
    c.horizontalOverflow = horizontalOverflow, c.verticalOverflow = verticalOverflow;
    // The text is assigned directly, so the clone keeps its own change count, layouts and
    // subscription.
    c.text_ = text_;
}

}  // namespace engine
