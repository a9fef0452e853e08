/*
 * Converts mark-up into stored text and link records, then keeps child images, link boxes and
 * underlines in line with the quads of that text. Setting the text fills m_HrefInfos, dirtying the
 * vertices fills m_ImagesVertexIndex and configures m_ImagesPool, and the mesh rebuild uses all
 * three to place images and compute boxes. The pointer methods only read those boxes, so a link
 * can be hit once a rebuild has run. Entry k of the vertex index belongs to entry k of the pool.
 */
#include "ui/scroll/LinkImageText.h"

#include <algorithm>
#include <optional>

#include "common/Util.h"
#include "engine/core/Exception.h"
#include "engine/scene/ResetSlot.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/text/Regex16.h"
#include "engine/text/Utf.h"
#include "engine/ui/RectUtility.h"
#include "engine/ui/UIPointerEvent.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/UIVertexBuffer.h"
#include "hud/AnimateFrameData.h"
#include "hud/FaceAnimateSprite.h"
#include "resources/AtlasManager.h"
#include "resources/GResManager.h"

using engine::text::Regex16;
using engine::text::RegexOptions;

namespace {

std::string Utf8(std::u16string_view s) {
    return engine::text::FromUtf16(s, true);
}

// The numbers of one image tag: size (read, not used: the layout reads it itself), width,
// height and the two offsets.
struct ImageNumbers {
    int32_t size, width, height, ofx, ofy;
};
ImageNumbers ReadImageNumbers(const engine::text::Regex16Match& m) {
    using RichTextPasses::ParseTagInt;
    return {ParseTagInt(m.groups[2].value), ParseTagInt(m.groups[3].value), ParseTagInt(m.groups[4].value),
            ParseTagInt(m.groups[5].value), ParseTagInt(m.groups[6].value)};
}
std::optional<ImageNumbers> TryReadImageNumbers(const engine::text::Regex16Match& m) {
    using RichTextPasses::TryParseTagInt;
    auto size = TryParseTagInt(m.groups[2].value), width = TryParseTagInt(m.groups[3].value),
         height = TryParseTagInt(m.groups[4].value), ofx = TryParseTagInt(m.groups[5].value),
         ofy = TryParseTagInt(m.groups[6].value);
    // A matching tag does not prove that its numbers can be read, since the pattern also accepts
    // empty digit runs. One failure empties the whole result, so callers never see a half-filled
    // set.
    if (!size || !width || !height || !ofx || !ofy) return std::nullopt;
    return ImageNumbers{*size, *width, *height, *ofx, *ofy};
}

}  // namespace

std::u16string& LinkImageText::s_TextBuilder() {
    // One buffer for all labels. GetOutputText clears it before use and returns a copy, so nothing
    // may rely on its contents between calls.
    static std::u16string sb;
    return sb;
}

const Regex16& LinkImageText::s_ImageRegex() {
    // Groups 1 to 7 are name, size, width, height, ofx, ofy and type, and the code reads them by
    // number, so their order must stay. Only the two offsets may be negative. Name and type match
    // lazily, to end at the first place where the rest of the pattern fits, and Singleline lets
    // them span line breaks.
    static const Regex16 r(
        u"<quad name=(.+?) size=(\\d*) width=(\\d*) height=(\\d*) ofx=(-?\\d*) ofy=(-?\\d*) type=(.+?) />",
        RegexOptions::Singleline);
    return r;
}

const Regex16& LinkImageText::s_HrefRegex() { return RichTextPasses::HrefRegex(); }

const Regex16& LinkImageText::ColorRegex() { return RichTextPasses::ColorRegex(); }

std::string& LinkImageText::NoBreakingSpace() {
    static engine::ResetSlot<std::string> value([] { return std::string("\u00A0"); });
    return *value;
}

void LinkImageText::SetText(std::u16string value) {
    // Empty input skips the conversion, so the stored text is truly empty and has no marker
    // prefix.
    if (value.empty()) {
        if (!text16().empty()) UITextLabel::SetText(std::u16string());
        return;
    }
    if (value == text16()) return;  // ordinal: the stored output text given back does nothing
    // The output text and its link records are built aside, and every image tag's numbers read,
    // so that a bad number leaves the stored text and the records as they were.
    std::vector<HrefInfo> previous = std::move(m_HrefInfos);
    std::u16string out;
    try {
        out = GetOutputText(value);
        // The numbers are thrown away; the call is made only for the exception a bad one raises.
        for (const auto& m : s_ImageRegex().Matches(out)) ReadImageNumbers(m);
    } catch (...) {
        m_HrefInfos = std::move(previous);
        throw;
    }
    UITextLabel::SetText(std::move(out));
    SetLayoutDirty();
}

std::u16string LinkImageText::GetOutputText(std::u16string_view text) {
    // The label's colour at parse time becomes the underline colour of a link that has no colour
    // tag.
    const engine::Color def = color();
    auto& sb = s_TextBuilder();
    sb.clear();
    m_HrefInfos.clear();
    sb += UnderLineChar;
    size_t pos = 0;
    for (const auto& m : s_HrefRegex().Matches(text)) {
        sb.append(text.substr(pos, m.Index() - pos));
        std::u16string_view linkText = m.groups[2].value;
        HrefInfo info;
        // Positions are counted in the builder, prefix included and link tags already dropped, so
        // they match the characters of the stored text rather than the mark-up. With a prefix of p
        // units, then "ab", then a link reading "cde", the record runs from p + 2 to p + 5.
        info.startIndex = static_cast<int32_t>(sb.size());
        info.endIndex = info.startIndex + static_cast<int32_t>(linkText.size());
        info.param = Utf8(m.groups[1].value);
        info.name = Utf8(linkText);
        info.color = static_cast<engine::Color32>(def);
        // The link's last colour tag colours its underline.
        for (const auto& c : ColorRegex().Matches(linkText))
            info.color = static_cast<engine::Color32>(
                DOVoruruvod::Util::HtmlStringToColor(Utf8(engine::text::TrimWhiteSpace(c.groups[1].value)), def));
        m_HrefInfos.push_back(std::move(info));
        sb.append(linkText);
        pos = m.Index() + m.Length();
    }
    // The rest after the last link, or the whole text when there is no link.
    sb.append(text.substr(pos));
    return sb;
}

void LinkImageText::SetVerticesDirty() {
    // Images are created, loaded and sized in this step; the later mesh rebuild only moves them.
    UITextLabel::SetVerticesDirty();
    UpdateQuadImage();
}

void LinkImageText::UpdateQuadImage() {
    m_ImagesVertexIndex.clear();
    // Images destroyed elsewhere go first, because the loops below dereference pool entries
    // without checking them.
    std::erase_if(m_ImagesPool, [](const auto& image) { return !engine::IsAlive(image); });
    size_t k = 0;
    for (const auto& m : s_ImageRegex().Matches(text16())) {
        const int32_t at = static_cast<int32_t>(m.Index());
        // The quad of the tag's first character stands for the whole tag: a tag starting at unit
        // 10 gets vertices 40 to 43.
        m_ImagesVertexIndex.push_back({4 * at, 4 * at + 3});
        // Face sprites already present among the children are adopted before a new one is made.
        // Searching inside the loop spares texts without image tags the lookup.
        if (m_ImagesPool.empty()) m_ImagesPool = GetComponentsInChildren<Rare::FaceAnimateSprite>();
        // One new image per turn is enough, since the index grows by one entry per tag and the
        // pool kept up with it on the turn before.
        if (m_ImagesPool.size() < m_ImagesVertexIndex.size()) m_ImagesPool.push_back(CreateImage());
        // k moves on even for a tag that is then skipped as unreadable, which keeps pool and
        // vertex index paired.
        auto& image = *m_ImagesPool[k++];
        // A tag whose numbers do not read (a text the setter did not check, such as a
        // template's) shows no image; the tags after it are handled as usual.
        const auto n = TryReadImageNumbers(m);
        if (!n) {
            image.SetEnabled(false);
            continue;
        }
        ShowFace(image, Utf8(m.groups[1].value), m.groups[7].value, n->ofx, n->ofy);
        // After Play, so that the tag's size wins over the animation's own sizing.
        if (auto rect = image.GetComponent<engine::UIRect>())
            rect->SetSizeDelta({static_cast<float>(n->width), static_cast<float>(n->height)});
        image.SetEnabled(true);
    }
    // Surplus images are disabled, not destroyed, so that a later text with more tags can reuse
    // them.
    for (size_t i = m_ImagesVertexIndex.size(); i < m_ImagesPool.size(); ++i) m_ImagesPool[i]->SetEnabled(false);
}

void LinkImageText::ShowFace(Rare::FaceAnimateSprite& image, const std::string& name, std::u16string_view type, int32_t ofx,
                             int32_t ofy) {
    // The same face keeps its running animation and takes the tag's offsets.
    if (!image.faceName.empty() && image.faceName == name) {
        image.offsetX = ofx, image.offsetY = ofy;
        return;
    }
    auto atlases = AtlasManager::GetInstance();
    AtlasInfoPtr atlas = type == u"texture" ? atlases->LoadTextureWithAtlasInfo(name) : atlases->LoadAtlas(name);
    if (!atlas) return;
    auto resources = GResManager::GetInstance();
    auto frames = resources ? std::dynamic_pointer_cast<AnimateFrameData>(resources->LoadScriptableObject(AnimateFrameData::SCRIPTABLE_PATH))
                            : nullptr;
    if (!frames) return;  // a face that cannot be shown keeps the previous one
    // The image is first touched here, with atlas and frames both loaded, so a failed load cannot
    // leave it half changed. Play comes last, after everything it may need is set.
    image.SetAtlasInfo(std::move(atlas));
    image.faceName = name;
    image.frameData = std::move(frames);
    image.offsetX = ofx, image.offsetY = ofy;
    image.Play();
}

// Makes a child of the label on the label's layer with a neutral local transform. The result is
// not added to m_ImagesPool here; UpdateQuadImage does that itself.
std::shared_ptr<Rare::FaceAnimateSprite> LinkImageText::CreateImage() {
    if (!sceneObject()) throw engine::NullReferenceException("LinkImageText: no scene object to hold its images");
    auto go = engine::SceneObject::Create("New Game Object", transform().get());
    go->SetLayer(sceneObject()->layer());
    auto t = go->transformPtr();
    t->SetLocalPosition({0, 0, 0});
    t->SetLocalRotation(engine::Quaternion::identity());
    t->SetLocalScale({1, 1, 1});
    // The rectangle is what UpdateQuadImage sizes and RefreshImage positions; without it both
    // would skip the image.
    go->GetOrAddComponent<engine::UIRect>();
    return go->AddComponent<Rare::FaceAnimateSprite>();
}

void LinkImageText::OnMeshRebuild(engine::UIVertexBuffer& vb) {
    // The base class fills the quads first, as the steps below read their positions.
    UITextLabel::OnMeshRebuild(vb);
    ignoreAtlasRebuilds = true;
    // This pass addresses vertices by quad, four per character, so it runs before the triangle
    // stream is edited.
    RefreshImage(vb);
    vb.EditTriangleStream([&](std::vector<engine::UIVertex>& verts) {
        RichTextPasses::ReserveUnderlines(verts, m_HrefInfos.size());
        // HidePrefix has to come before the boxes, because the uv it returns is the one the
        // underlines are drawn with.
        const engine::Vector2 uv = RichTextPasses::HidePrefix(verts);
        RefreshHrefBoxes(verts, uv);
    });
    ignoreAtlasRebuilds = false;
}

void LinkImageText::RefreshImage(engine::UIVertexBuffer& vb) {
    const int32_t count = vb.vertexCount();
    for (size_t k = 0; k < m_ImagesVertexIndex.size(); ++k) {
        const ImageInfo& info = m_ImagesVertexIndex[k];
        // A placeholder beyond the filled vertices is skipped and its image not moved. With 40
        // vertices, a tag at unit 10 ends at vertex 43 and is passed over.
        if (info.endIdx >= count) continue;
        if (k < m_ImagesPool.size() && engine::IsAlive(m_ImagesPool[k])) {
            const auto& image = *m_ImagesPool[k];
            if (auto rect = image.GetComponent<engine::UIRect>()) {
                const engine::Rect r = rect->rect();
                // The lower-left corner of the quad, 2 units lower, moved by the tag's offsets.
                const engine::Vector3 v = vb.GetVertex(info.endIdx).position;
                // Half the size is added to the corner. A corner at (10, 20) with a 30 by 30 image
                // and no offsets gives (25, 33).
                rect->SetAnchoredPosition({v.x + r.width * 0.5f + static_cast<float>(image.offsetX),
                                           v.y + r.height * 0.5f - 2 + static_cast<float>(image.offsetY)});
            }
        }
        // Only the colour is cleared; the vertices stay in the buffer, so the indices of later
        // characters still hold.
        for (int32_t i = info.startIdx; i <= info.endIdx; ++i) {
            engine::UIVertex hidden = vb.GetVertex(i);
            hidden.color = engine::Color32{0, 0, 0, 0};
            vb.SetVertex(hidden, i);
        }
    }
}

void LinkImageText::RefreshHrefBoxes(std::vector<engine::UIVertex>& verts, engine::Vector2 underlineUv) {
    // Taken before the loop, so vertices added for underlines are not mistaken for characters of
    // the text.
    const size_t count = verts.size();
    // The records are in text order, so once one link lies beyond the shown characters, those
    // after it do too and the loop can stop.
    auto it = m_HrefInfos.begin();
    for (; it != m_HrefInfos.end(); ++it)
        if (!RichTextPasses::BoxAndUnderline(verts, count, it->startIndex, it->endIndex, it->boxes,
                                             {underlineUv, m_UnderLineHeight, it->color}))
            break;
    // A link beyond the shown characters, and every one after it, has no boxes.
    for (; it != m_HrefInfos.end(); ++it) it->boxes.clear();
}

const LinkImageText::HrefInfo* LinkImageText::LinkAt(engine::Vector2 local) const {
    // A link may own several boxes; if boxes of two links overlap, the earlier link in the text
    // wins.
    for (const auto& info : m_HrefInfos)
        for (const auto& box : info.boxes)
            if (RichTextPasses::BoxContains(box, local)) return &info;
    return nullptr;
}

bool LinkImageText::OnHitTest(engine::Vector2 screenPoint, const std::shared_ptr<engine::Camera>& eventCamera) {
    auto rect = GetComponent<engine::UIRect>();
    if (!rect) return false;
    auto local = engine::RectUtility::ScreenPointToLocalPointInRectangle(*rect, screenPoint, eventCamera.get());
    return local && LinkAt(*local);
}

// The hit test keeps no result, so the link is looked up afresh at the event's own position, using
// the camera of the press.
void LinkImageText::OnPointerClicked(const std::shared_ptr<engine::UIPointerEvent>& eventData) {
    auto rect = GetComponent<engine::UIRect>();
    if (!rect || !eventData) return;
    // A point that cannot be converted lies beside every link.
    auto local = engine::RectUtility::ScreenPointToLocalPointInRectangle(*rect, eventData->position, eventData->pressEventCamera.get());
    if (!local) return;
    if (const HrefInfo* link = LinkAt(*local); link && m_OnHrefClick) m_OnHrefClick->Invoke(link->param);
}

float LinkImageText::GetPreferredWidth(std::u16string_view str) const {
    return RichTextPasses::PreferredWidth(*this, str.empty() ? std::u16string_view(text16()) : str);
}

float LinkImageText::GetPreferredHeight(std::u16string_view str, float width) const {
    return RichTextPasses::PreferredHeight(*this, str.empty() ? std::u16string_view(text16()) : str, width);
}
