/*
 * Turns marked-up text into the string a text label draws, and adds colours, underlined links and
 * inline images on top. SetText and Rebuild parse colours, then links, then image tags, and each
 * pass records index ranges into the resulting string. When the label's mesh is rebuilt,
 * OnMeshRebuild maps those ranges to vertices, six per character, to recolour text, box and
 * underline links and place the images. OnPointerClicked tests the boxes from that mesh pass. The
 * ranges fit only the string they were made with, so string and ranges have to be replaced
 * together.
 */
#include "ui/scroll/RichLabel.h"

#include <algorithm>

#include "common/Util.h"
#include "engine/core/Exception.h"
#include "engine/render/Sprite.h"
#include "engine/scene/ResetSlot.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/text/Regex16.h"
#include "engine/text/Utf.h"
#include "engine/ui/RectUtility.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIPointerEvent.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/UITextLabel.h"
#include "engine/ui/UIVertexBuffer.h"
#include "resources/AtlasSpriteManager.h"
#include "ui/scroll/RichTextPasses.h"

using engine::text::Regex16;
using engine::text::RegexOptions;

namespace {

using RichTextPasses::ColorRegex;
using RichTextPasses::HrefRegex;
using RichTextPasses::kUnderLineChar;

// Matches a quad tag only with exactly these attributes in this order and with single spaces
// between them. The numbers may be empty, as each group accepts zero digits.
const Regex16& ImageRegex() {
    static const Regex16 r(u"<quad name=(.+?) size=(\\d*) width=(\\d*) height=(\\d*) />", RegexOptions::Singleline);
    return r;
}
// The one builder every label assembles output texts in.
std::u16string& CacheSB() {
    // Each pass clears this buffer at its start and returns a copy of it, so the text handed from
    // one pass to the next is not touched when the buffer is reused.
    static std::u16string sb;
    return sb;
}

std::string Utf8(std::u16string_view s) {
    return engine::text::FromUtf16(s, true);
}

// The numbers of one image tag: size, width, height.
struct ImageNumbers {
    int32_t size, width, height;
};
ImageNumbers ReadImageNumbers(const engine::text::Regex16Match& m) {
    using RichTextPasses::ParseTagInt;
    return {ParseTagInt(m.groups[2].value), ParseTagInt(m.groups[3].value), ParseTagInt(m.groups[4].value)};
}

int Length(std::u16string_view s) {
    return static_cast<int>(s.size());
}

}  // namespace

std::string& RichLabel::NoBreakingSpace() {
    static engine::ResetSlot<std::string> value([] { return std::string("\u00A0"); });
    return *value;
}

engine::UITextLabel& RichLabel::Label() const {
    if (!engine::IsAlive(txtCom)) throw engine::NullReferenceException("RichLabel: no text label on its scene object");
    return *txtCom;
}

void RichLabel::OnCreated() {
    engine::UIMeshModifier::OnCreated();
    m_ImageHolder = GetComponent<engine::UIRect>();
    txtCom = GetComponent<engine::UITextLabel>();
    // Children left from before are removed before the list is emptied; otherwise ApplyImages,
    // finding its list empty, would adopt their images.
    DOVoruruvod::Util::ClearChildImmediate(transform());
    m_Images.clear();
}

// Does the whole parse into the caller's lists and leaves the members alone. Colours have to come
// first: the link pass removes characters and corrects the colour ranges already found.
std::u16string RichLabel::BuildAside(std::u16string_view markup, std::vector<ColorInfo>& colors, std::vector<HrefInfo>& hrefs,
                                     std::vector<engine::text::Regex16Match>& images) const {
    std::u16string out = ParseHrefInto(ParseColorInto(markup, colors), hrefs, colors);
    images = ImageRegex().Matches(out);
    // The results are dropped on purpose: a number that fails to parse does so here, before the
    // caller has replaced anything.
    for (const auto& m : images) ReadImageNumbers(m);
    return out;
}

void RichLabel::SetText(std::u16string value) {
    if (value == m_Text) return;  // ordinal: texts differing in ignorable characters differ
    auto& label = Label();
    std::vector<ColorInfo> colors;
    std::vector<HrefInfo> hrefs;
    std::vector<engine::text::Regex16Match> images;
    std::u16string out = BuildAside(value, colors, hrefs, images);
    // The members change only after the parse has succeeded, so an exception from it leaves the
    // old text with its matching ranges.
    m_Text = std::move(value);
    m_ColorInfos = std::move(colors);
    m_HrefInfos = std::move(hrefs);
    ApplyImages(images);
    label.SetText(std::move(out));
    // A label that is not culled gets its mesh at once, so sizes, link boxes and image places
    // follow the new text without waiting for a later rebuild.
    if (!label.culled()) label.RebuildImmediately();
}

// Parses the stored text again, for cases where the text is the same but something it depends on,
// such as the label's colour, has changed. Unlike SetText it does not force the mesh.
void RichLabel::Rebuild() {
    auto& label = Label();
    std::vector<ColorInfo> colors;
    std::vector<HrefInfo> hrefs;
    std::vector<engine::text::Regex16Match> images;
    std::u16string out = BuildAside(m_Text, colors, hrefs, images);
    m_ColorInfos = std::move(colors);
    m_HrefInfos = std::move(hrefs);
    ApplyImages(images);
    label.SetText(std::move(out));
}

std::u16string RichLabel::ParseColor(std::u16string_view text) {
    return ParseColorInto(text, m_ColorInfos);
}

std::u16string RichLabel::ParseColorInto(std::u16string_view text, std::vector<ColorInfo>& colors) const {
    // Passed along as the fallback for a colour text that cannot be read.
    const engine::Color def = Label().color();
    colors.clear();
    auto& sb = CacheSB();
    sb.clear();
    // The output starts with the underline character, whose glyph later supplies the texture point
    // for link underlines and whose own quads are hidden. All ranges recorded from here on
    // therefore include this prefix.
    sb += kUnderLineChar;
    size_t pos = 0;
    for (const auto& m : ColorRegex().Matches(text)) {
        std::u16string_view colorText = engine::text::TrimWhiteSpace(m.groups[1].value);
        std::u16string_view content = m.groups[2].value;
        sb.append(text.substr(pos, m.Index() - pos));
        ColorInfo info;
        // Ranges are half open and count in the output, where the tags are gone. With a prefix of
        // length P, a plain "ab" followed by a coloured "cd" gives P + 2 to P + 4.
        info.StartIndex = Length(sb);
        info.EndIndex = info.StartIndex + Length(content);
        info.TextColor = DOVoruruvod::Util::HtmlStringToColor(Utf8(colorText), def);
        colors.push_back(info);
        sb.append(content);
        pos = m.Index() + m.Length();
    }
    sb.append(text.substr(pos));
    return sb;
}

std::u16string RichLabel::ParseHref(std::u16string_view text) {
    return ParseHrefInto(text, m_HrefInfos, m_ColorInfos);
}

// Replaces each link by its bare text and records where that text lands. The caller's colours are
// in the coordinates of the incoming text and are corrected match by match.
std::u16string RichLabel::ParseHrefInto(std::u16string_view text, std::vector<HrefInfo>& hrefs, std::vector<ColorInfo>& colors) {
    hrefs.clear();
    auto& sb = CacheSB();
    sb.clear();
    size_t pos = 0;
    for (const auto& m : HrefRegex().Matches(text)) {
        std::u16string_view param = engine::text::TrimWhiteSpace(m.groups[1].value);
        std::u16string_view linkText = m.groups[2].value;
        sb.append(text.substr(pos, m.Index() - pos));
        HrefInfo info;
        info.StartIndex = Length(sb);
        info.EndIndex = info.StartIndex + Length(linkText);
        info.Param = Utf8(param);
        hrefs.push_back(info);
        sb.append(linkText);
        pos = m.Index() + m.Length();
        const int start = info.StartIndex, matchLength = static_cast<int>(m.Length());
        // Matches are handled from left to right, so the colours behind this one already reflect
        // the earlier cuts and can be compared with positions in the output.
        AdujstIndex(colors, start, start + matchLength, matchLength - Length(linkText), 7);
    }
    sb.append(text.substr(pos));
    return sb;
}

// Moves colours starting at or after end by the full cut, and those starting inside the match by
// cut - endcut. For a match of 30 at 10 with a link text of 4, cut is 26: a colour at 45 to 50
// moves to 19 to 24, and one at 29 to 33 moves to 10 to 14. The colours stand in text order, so
// walking from the back may stop at the first one that starts before the match.
void RichLabel::AdujstIndex(std::vector<ColorInfo>& colors, int start, int end, int cut, int endcut) {
    for (auto it = colors.rbegin(); it != colors.rend(); ++it) {
        if (it->StartIndex >= end) {
            it->StartIndex -= cut;
            it->EndIndex -= cut;
        } else if (it->StartIndex >= start) {
            it->StartIndex -= cut - endcut;
            it->EndIndex -= cut - endcut;
        } else {
            break;
        }
    }
}

// Returns the text unchanged: the image tags stay in it, because the recorded indexes point at
// them.
std::u16string RichLabel::ParseImage(std::u16string_view text) {
    ApplyImages(ImageRegex().Matches(text));
    return std::u16string(text);
}

// Matches the n-th image tag with the n-th image object, reusing what exists. Dead images are
// dropped first, so the remaining ones can be used without a check in the loop.
void RichLabel::ApplyImages(const std::vector<engine::text::Regex16Match>& matches) {
    m_ImageInfos.clear();
    std::erase_if(m_Images, [](const auto& img) { return !engine::IsAlive(img); });
    int k = 0;
    for (const auto& m : matches) {
        ImageInfo info;
        info.StartIndex = static_cast<int32_t>(m.Index());
        // An image is tied to one character's quad, the one at the start of its tag.
        info.EndIndex = info.StartIndex + 1;
        m_ImageInfos.push_back(info);
        if (m_Images.empty()) m_Images = GetComponentsInChildren<engine::UIImage>();
        // One new image per tag is enough, since the list already covered all earlier tags when
        // this one is reached.
        if (m_Images.size() < m_ImageInfos.size()) m_Images.push_back(CreateImage());
        std::string name = Utf8(m.groups[1].value);
        ImageNumbers n = ReadImageNumbers(m);
        auto& image = m_Images[static_cast<size_t>(k)];
        // The atlas is asked only when the name differs, so parsing the same text again does not
        // look the sprite up anew.
        if (!image->sprite || image->sprite->GetName() != name) {
            image->sprite = AtlasSpriteManager::Instance()->GetSprite(name);
            image->sceneObject()->SetName(name);
        }
        if (auto rect = image->GetComponent<engine::UIRect>()) rect->SetSizeDelta({static_cast<float>(n.width), static_cast<float>(n.height)});
        image->SetEnabled(true);
        ++k;
    }
    // Surplus images are switched off but kept: going from three images to one leaves two disabled
    // for later use.
    for (size_t i = m_ImageInfos.size(); i < m_Images.size(); ++i)
        if (engine::IsAlive(m_Images[i])) m_Images[i]->SetEnabled(false);
}

std::shared_ptr<engine::UIImage> RichLabel::CreateImage() {
    if (!sceneObject()) throw engine::NullReferenceException("RichLabel: no scene object to hold its images");
    auto holder = m_ImageHolder ? m_ImageHolder->transform() : transform();
    auto go = engine::SceneObject::Create("New Game Object", holder.get());
    go->SetLayer(sceneObject()->layer());
    auto t = go->transformPtr();
    t->SetLocalPosition({0, 0, 0});
    t->SetLocalRotation(engine::Quaternion::identity());
    t->SetLocalScale({1, 1, 1});
    auto rect = go->GetOrAddComponent<engine::UIRect>();
    // Anchoring to the holder's pivot makes an anchored position count from the same origin as the
    // vertex positions, which ModifyImageMesh relies on when it writes one into the other.
    const engine::Vector2 pivot = m_ImageHolder ? m_ImageHolder->pivot() : engine::Vector2{0.5f, 0.5f};
    rect->SetAnchorMin(pivot);
    rect->SetAnchorMax(pivot);
    rect->SetAnchoredPosition({0, 0});
    // A starting size only; ApplyImages replaces it with the numbers of the tag.
    const float s = static_cast<float>(Label().fontSize);
    rect->SetSizeDelta({s, s});
    auto image = go->AddComponent<engine::UIImage>();
    image->preserveAspect = true;
    return image;
}

void RichLabel::OnMeshRebuild(engine::UIVertexBuffer& vb) {
    if (!isActiveAndEnabled()) return;
    // The text's size is gathered while the stream is made, as GetTextSize would find it right
    // after the prefix is hidden: the first vertex keeps its place, the hidden ones count not.
    const size_t count = static_cast<size_t>(vb.indexCount());
    TextBounds bounds;
    // Six vertices for each prefix character are left out of the size. A stream too short to hold
    // the whole prefix has none left out.
    bounds.hidden = count >= 6 * kUnderLineChar.size() ? 6 * kUnderLineChar.size() : 0;
    // HidePrefix has to come before the links, as it returns the texture point for their
    // underlines. Images come after colours, because a colour range covering an image tag would
    // otherwise make its cleared quad visible again.
    vb.EditTriangleStream([&](size_t p, const engine::UIVertex& v) { bounds.Add(p, v); },
                          [&](std::vector<engine::UIVertex>& verts) {
                              RichTextPasses::ReserveUnderlines(verts, m_HrefInfos.size());
                              engine::Vector2 uv = RichTextPasses::HidePrefix(verts);
                              GetTextSize(bounds, count);
                              ModifyColorMesh(verts);
                              ModifyHrefMesh(verts, uv);
                              ModifyImageMesh(verts);
                          });
}

void RichLabel::TextBounds::Add(size_t p, const engine::UIVertex& v) {
    if (p == 0) {
        first = v.position;
        return;
    }
    // Transparent vertices and those with a zero texture coordinate draw no visible glyph, so they
    // must not enlarge the text's size.
    if (p < hidden || v.color.a == 0 || std::abs(v.uv0.x) + std::abs(v.uv0.y) <= 0) return;
    minX = std::min(minX, v.position.x), maxX = std::max(maxX, v.position.x);
    minY = std::min(minY, v.position.y), maxY = std::max(maxY, v.position.y);
}

// Neither side falls below the font size, and each gets 2 units added. With font size 20, text
// from x = 5 to 85 and a height of 12 gives a width of 82 and a height of 20.
void RichLabel::GetTextSize(const TextBounds& bounds, size_t count) {
    const float f = static_cast<float>(Label().fontSize);
    if (count == 0) {
        m_TextWidth = m_TextHeight = f;
        return;
    }
    const float minX = std::min(bounds.first.x, bounds.minX), maxX = std::max(bounds.first.x, bounds.maxX);
    const float minY = std::min(bounds.first.y, bounds.minY), maxY = std::max(bounds.first.y, bounds.maxY);
    m_TextWidth = std::max(f, maxX - minX + 2);
    m_TextHeight = std::max(f, maxY - minY + 2);
}

void RichLabel::ModifyColorMesh(std::vector<engine::UIVertex>& verts) const {
    const int64_t count = static_cast<int64_t>(verts.size());
    for (const auto& info : m_ColorInfos) {
        // Only the part of a range inside the stream: a range moved below 0 writes nothing there.
        const int64_t first = std::max<int64_t>(0, 6 * static_cast<int64_t>(info.StartIndex));
        // A range of 3 to 5 covers vertices 18 to 29. Characters for which the stream holds no
        // vertices are cut off here.
        const int64_t last = std::min<int64_t>(6 * static_cast<int64_t>(info.EndIndex), count);
        const engine::Color32 c = static_cast<engine::Color32>(info.TextColor);
        for (int64_t i = first; i < last; ++i) verts[static_cast<size_t>(i)].color = c;
    }
}

void RichLabel::ModifyHrefMesh(std::vector<engine::UIVertex>& verts, engine::Vector2 underlineUv) {
    // Taken once before the loop, so each link is measured against the text's own vertices even if
    // underlines make the stream longer.
    const size_t count = verts.size();
    const RichTextPasses::Underline underline{underlineUv, m_UnderLineHeight, std::nullopt};
    for (auto& info : m_HrefInfos)
        if (!RichTextPasses::BoxAndUnderline(verts, count, info.StartIndex, info.EndIndex, info.Boxes, underline)) break;
}

void RichLabel::ModifyImageMesh(std::vector<engine::UIVertex>& verts) {
    const size_t count = verts.size();
    for (size_t k = 0; k < m_ImageInfos.size(); ++k) {
        auto& info = m_ImageInfos[k];
        const int64_t first = 6 * static_cast<int64_t>(info.StartIndex);
        // The images stand in text order, so once one lies beyond the stream the later ones do
        // too. Past this check last is greater than first, which keeps the division below from
        // being by zero.
        if (first < 0 || static_cast<size_t>(first) >= count) break;
        const size_t last = static_cast<size_t>(std::min<int64_t>(6 * static_cast<int64_t>(info.EndIndex), static_cast<int64_t>(count)));
        engine::Vector2 sum{0, 0};
        for (size_t i = static_cast<size_t>(first); i < last; ++i) {
            sum = sum + engine::Vector2{verts[i].position.x, verts[i].position.y};
            // Hides the quad the label drew for the tag, leaving only the image object visible in
            // its place.
            verts[i].color = engine::Color32{0, 0, 0, 0};
        }
        // The mean of the quad's two triangles is its centre: the two corners counted twice lie on
        // a diagonal, whose middle is the same point. A quad from (10, 0) to (30, 20) gives (20,
        // 10).
        info.Position = sum / static_cast<float>(last - static_cast<size_t>(first));
        if (k < m_Images.size() && engine::IsAlive(m_Images[k]))
            if (auto rect = m_Images[k]->GetComponent<engine::UIRect>()) rect->SetAnchoredPosition(info.Position);
    }
}

float RichLabel::GetPreferredWidth(std::u16string_view str) const {
    return RichTextPasses::PreferredWidth(Label(), str);
}

float RichLabel::GetPreferredHeight(std::u16string_view str, float width) const {
    return RichTextPasses::PreferredHeight(Label(), str, width);
}

// Returns the first link parameter that is not blank. It reads only the given text and leaves the
// label's own ranges alone.
std::string RichLabel::GetParamStr(std::u16string_view text) {
    for (const auto& m : HrefRegex().Matches(text)) {
        std::u16string_view param = engine::text::TrimWhiteSpace(m.groups[1].value);
        if (!param.empty()) return Utf8(param);
    }
    return "";
}

// With a listener list present each click raises the event once: with the parameter of the first
// link box hit, or with an empty string when no link is hit.
void RichLabel::OnPointerClicked(const std::shared_ptr<engine::UIPointerEvent>& eventData) {
    if (!m_HrefClickEvent) return;
    std::optional<engine::Vector2> local;
    auto rect = txtCom ? txtCom->GetComponent<engine::UIRect>() : nullptr;
    if (rect && eventData) local = engine::RectUtility::ScreenPointToLocalPointInRectangle(*rect, eventData->position, eventData->pressEventCamera.get());
    // A click whose point cannot be converted lies beside every link.
    if (local) {
        for (const auto& info : m_HrefInfos)
            for (const auto& box : info.Boxes)
                if (RichTextPasses::BoxContains(box, *local)) {
                    m_HrefClickEvent->Invoke(info.Param);
                    // Leaving right after the event matters, because a listener may call SetText
                    // and so replace the list this loop runs over.
                    return;
                }
    }
    m_HrefClickEvent->Invoke("");
}
