/*
 * Renders glyphs on demand into one atlas per font and keeps their metrics and coordinates by
 * character, size and style. A request collects the keys that are not ready, renders them into a
 * staging buffer, places their slots, then copies the coverage in and computes coordinates. If
 * placing fails the atlas grows, and if that is not enough it is refilled with the request alone.
 * The scratch vectors carry the request between these steps, so their order matters. Listeners are
 * told last, when every entry is consistent again.
 */
#include "engine/render/Font.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include "engine/core/Log.h"
#include "engine/core/SharedFrom.h"
#include "engine/render/FreeTypeFace.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/scene/ResetSlot.h"
#include "engine/text/Utf.h"

namespace engine {

namespace {

// The face is opened on the first call and shared by all fonts. A failure is cached as null, so it
// is logged once and callers must cope with a null fallback.
std::shared_ptr<FontFace> BuiltinFace() {
    static const std::shared_ptr<FontFace> face = []() -> std::shared_ptr<FontFace> {
        const char* path = QM_BUILTIN_FONT_FILE;
        std::ifstream in(path, std::ios::binary);
        auto bytes = std::make_shared<std::vector<uint8_t>>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        auto f = FreeTypeFace::Open(std::move(bytes));
        if (!f) log::Error(std::string("The built-in font cannot be read: ") + path);
        return f;
    }();
    return face;
}

// Calls f for every character of a UTF-16 text that has a glyph: a surrogate pair is one
// character; lone surrogates and control characters have none.
template <class F>
void ForEachGlyphChar(std::u16string_view t, F&& f) {
    for (size_t i = 0; i < t.size(); ++i) {
        char32_t c = t[i];
        if (c >= 0xD800 && c < 0xDC00) {
            if (i + 1 >= t.size() || t[i + 1] < 0xDC00 || t[i + 1] >= 0xE000) continue;
            // The pair D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. When the second
            // unit is no low surrogate, only the first is skipped and the next one is examined by
            // itself.
            c = 0x10000 + ((c - 0xD800) << 10) + (t[i + 1] - 0xDC00);
            ++i;
        } else if (c >= 0xDC00 && c < 0xE000) {
            continue;
        }
        if (c < 0x20 || c == 0x7F) continue;
        f(c);
    }
}

}  // namespace

Font::Font(std::vector<uint8_t> data)
    : data_(std::make_shared<const std::vector<uint8_t>>(std::move(data))), fallback_(BuiltinFace()) {}

Font::Font(std::shared_ptr<FontFace> face, std::string name)
    : data_(std::make_shared<const std::vector<uint8_t>>()), face_(std::move(face)), fallback_(BuiltinFace()), faceOpened_(true) {
    SetName(std::move(name));
}

Font::~Font() = default;

std::shared_ptr<Font> Font::Builtin() {
    static ResetSlot<std::shared_ptr<Font>> font([] { return std::make_shared<Font>(BuiltinFace(), "WenQuanYi Micro Hei"); });
    return *font;
}

void Font::OpenFace() const {
    if (faceOpened_) return;
    // Set before the attempt, so that a file that cannot be read is parsed and warned about once,
    // not on each metric or glyph lookup.
    faceOpened_ = true;
    if (data_->empty()) return;
    face_ = FreeTypeFace::Open(data_);
    if (!face_) log::Warning("Font '" + GetName() + "' cannot be read as a font file; its text is drawn with the built-in font");
}

FontFace* Font::FaceFor(char32_t ch) {
    OpenFace();
    if (face_ && face_->HasGlyph(ch)) return face_.get();
    if (fallback_ && fallback_ != face_ && fallback_->HasGlyph(ch)) return fallback_.get();
    // Neither face has the character: the font's own face still gets to render it, and the
    // fallback does so only if there is no own face. The result is null when both are null.
    return face_ ? face_.get() : fallback_.get();
}

FaceLineMetrics Font::Metrics() const {
    OpenFace();
    if (face_) return face_->lineMetrics();
    if (fallback_) return fallback_->lineMetrics();
    return {};
}

float Font::Ascent(int size) const { return Metrics().ascent * static_cast<float>(size); }
float Font::Descent(int size) const { return Metrics().descent * static_cast<float>(size); }
float Font::LineHeight(int size) const { return Metrics().lineHeight * static_cast<float>(size); }

std::string Font::DisplayName() const {
    if (!GetName().empty()) return GetName();
    OpenFace();
    return face_ ? face_->familyName() : "(built-in)";
}

const std::shared_ptr<Material>& Font::material() {
    if (!material_) {
        material_ = std::make_shared<Material>(Shader::Find("UI/Default"));
        material_->SetName(DisplayName());
        // The atlas resets this texture object in place and never replaces it, so the material
        // stays valid when the atlas grows.
        material_->SetTexture("_MainTex", atlas_.texture());
    }
    return material_;
}

bool Font::GetGlyphInfo(char32_t ch, int size, FontStyle style, GlyphInfo& info) const {
    if (size < 1) return false;
    // The style is cut to its low two bits exactly as PrepareGlyphs does; otherwise the keys would
    // not match. An entry left blank for lack of room is found too, with its metrics and zero
    // coordinates.
    auto it = glyphs_.find(Key(ch, size, static_cast<FontStyle>(static_cast<int>(style) & 3)));
    if (it == glyphs_.end()) return false;
    info = it->second.info;
    return true;
}

void Font::PrepareGlyphs(std::string_view utf8, int size, FontStyle style) {
    PrepareGlyphs(text::ToUtf16(utf8), size, style);
}

void Font::PrepareGlyphs(std::u16string_view text, int size, FontStyle style) {
    if (size < 1) return;
    style = static_cast<FontStyle>(static_cast<int>(style) & 3);
    CollectMissing(text, size, style);
    if (missing_.empty()) return;
    RenderMissing();
    bool moved = false, refilled = false;
    // An empty atlas grows at once to the least size whose area holds the request: growing
    // through the smaller sizes, which cannot hold it, repacks the same slots into the same one.
    if (atlas_.empty()) {
        const int side = atlas_.SideForArea(slots_);
        if (side > atlas_.size()) {
            atlas_.Reset(side);
            moved = true;
        }
    }
    if (!atlas_.Place(slots_)) {
        // Read before Grow changes the size: below the maximum, Grow always resets the atlas and
        // so moves glyphs. At the maximum it touches nothing, and glyphs placed earlier keep their
        // coordinates.
        moved = moved || atlas_.size() < FontAtlas::kMaxSize;
        // Refilling would drop glyphs that handlers of the running event may have just prepared,
        // so during a raise the slots that found no room stay blank instead.
        if (!Grow() && !AtlasRebuilt().raising()) {
            Refill(text, size, style);
            moved = refilled = true;
        }
    }
    bool leftovers = false;
    for (size_t i = 0; i < pending_.size(); ++i) {
        Entry& e = *pending_[i];
        e.slot = slots_[i];
        // An unplaced glyph stays not ready, so CollectMissing picks it up again and a later
        // request retries it.
        e.ready = e.slot.placed;
        if (e.ready) atlas_.Blit(e.slot, &staging_[e.staged]);
        else leftovers = true;
        SetCoordinates(e);
    }
    if ((refilled && leftovers) || tooLarge_)
        log::Warning("Font '" + DisplayName() + "' at size " + std::to_string(size) +
                     ": glyphs that do not fit an empty 2048x2048 atlas are drawn blank");
    if (!moved) return;
    // Raised after all entries are updated, because a handler may call PrepareGlyphs on this font
    // again and overwrite the scratch vectors.
    ++generation_;
    AtlasRebuilt().Raise(SharedFrom(this));
}

void Font::CollectMissing(std::u16string_view text, int size, FontStyle style) {
    missing_.clear();
    ForEachGlyphChar(text, [&](char32_t c) {
        uint64_t k = Key(c, size, style);
        auto it = glyphs_.find(k);
        if (it == glyphs_.end() || !it->second.ready) missing_.push_back(k);
    });
    // Duplicates must go: for "aa" two slots would be placed for one entry, and the space of the
    // first would be lost.
    if (missing_.size() > 1) {
        std::sort(missing_.begin(), missing_.end());
        missing_.erase(std::unique(missing_.begin(), missing_.end()), missing_.end());
    }
}

void Font::RenderMissing() {
    pending_.clear();
    slots_.clear();
    staging_.clear();
    tooLarge_ = false;
    for (uint64_t k : missing_) {
        // Undoes Key: bits 0 to 20 hold the character, 21 to 52 the size, and the style starts at
        // bit 53. 'A' at size 16 with style 0 is 65 + (16 << 21) = 33554497.
        auto ch = static_cast<char32_t>(k & 0x1FFFFF);
        int size = static_cast<int>((k >> 21) & 0xFFFFFFFFu);
        auto style = static_cast<FontStyle>(k >> 53);
        // Pointers to these entries are kept in pending_. Inserting into an unordered_map leaves
        // them valid even when it rehashes; clearing the map does not.
        Entry& e = glyphs_[k];
        bitmap_.Clear();
        if (FontFace* f = FaceFor(ch)) f->Render(ch, size, style, bitmap_);
        e.info = GlyphInfo{};
        e.info.advance = bitmap_.advance;
        e.info.minX = bitmap_.minX, e.info.maxX = bitmap_.maxX, e.info.minY = bitmap_.minY, e.info.maxY = bitmap_.maxY;
        e.slot = FontAtlas::Slot{std::max(bitmap_.width(), 0), std::max(bitmap_.height(), 0)};
        // A glyph without coverage needs no texels; one too large for any atlas never gets them.
        e.ready = true;
        if (e.slot.width == 0 || e.slot.height == 0) continue;
        if (e.slot.width > FontFace::kMaxBitmapSide || e.slot.height > FontFace::kMaxBitmapSide ||
            bitmap_.coverage.size() != static_cast<size_t>(e.slot.width) * e.slot.height) {
            tooLarge_ = true;
            continue;
        }
        e.ready = false;
        e.staged = staging_.size();
        staging_.insert(staging_.end(), bitmap_.coverage.begin(), bitmap_.coverage.end());
        pending_.push_back(&e);
        slots_.push_back(e.slot);
    }
}

// Doubles the atlas until the kept and the new glyphs fit together, for example 256, 512, 1024,
// 2048. Kept glyphs are copied from the old texels, not rendered again; new ones get only a slot
// here and are blitted by PrepareGlyphs. False means that the atlas was already at its largest or
// that something still did not fit there.
bool Font::Grow() {
    const int oldSize = atlas_.size();
    if (oldSize >= FontAtlas::kMaxSize) return false;
    std::vector<Entry*> kept;
    for (auto& [key, e] : glyphs_)
        if (e.ready && e.slot.placed) kept.push_back(&e);
    std::vector<FontAtlas::Slot> all(kept.size() + slots_.size());
    std::vector<uint8_t> old;
    bool fit = false;
    for (int size = oldSize * 2; size <= FontAtlas::kMaxSize; size *= 2) {
        auto before = atlas_.Reset(size);
        // Only the first reset returns the glyphs' texels; later rounds would return the blank
        // image of the round before.
        if (size == oldSize * 2) old = std::move(before);
        // Place skips slots marked as placed, so each round starts from fresh ones that carry only
        // their sizes.
        for (size_t i = 0; i < kept.size(); ++i) all[i] = FontAtlas::Slot{kept[i]->slot.width, kept[i]->slot.height};
        for (size_t i = 0; i < slots_.size(); ++i) all[kept.size() + i] = FontAtlas::Slot{slots_[i].width, slots_[i].height};
        fit = atlas_.Place(all);
        if (fit) break;
    }
    // At the largest size what did not fit is left blank.
    for (size_t i = 0; i < kept.size(); ++i) {
        Entry& e = *kept[i];
        // Needs the old position in e.slot, so it must run before the slot is replaced below.
        if (all[i].placed) atlas_.CopyFrom(old, oldSize, e.slot.x, e.slot.y, all[i]);
        e.slot = all[i];
        e.ready = e.slot.placed;
        SetCoordinates(e);
    }
    std::copy(all.begin() + static_cast<ptrdiff_t>(kept.size()), all.end(), slots_.begin());
    return fit;
}

void Font::Refill(std::u16string_view text, int size, FontStyle style) {
    // These pointers would dangle once the map is cleared. With the map empty, CollectMissing then
    // takes the whole text, including glyphs that were ready before.
    pending_.clear();
    glyphs_.clear();
    atlas_.Reset(FontAtlas::kMaxSize);
    CollectMissing(text, size, style);
    RenderMissing();
    atlas_.Place(slots_);
}

void Font::SetCoordinates(Entry& e) const {
    auto& uv = e.info.uv;
    if (!e.slot.placed || e.slot.width == 0 || e.slot.height == 0) {
        uv[0] = uv[1] = uv[2] = uv[3] = Vector2{0, 0};
        return;
    }
    // Coordinates are fractions of the side, so growth changes them even for a glyph that keeps
    // its texel position: column 16 is 0.0625 at 256 but 0.03125 at 512. The corners run from top
    // left clockwise.
    const float side = static_cast<float>(atlas_.size());
    float x0 = static_cast<float>(e.slot.x) / side, x1 = static_cast<float>(e.slot.x + e.slot.width) / side;
    float y0 = static_cast<float>(e.slot.y) / side, y1 = static_cast<float>(e.slot.y + e.slot.height) / side;
    uv[0] = {x0, y1};
    uv[1] = {x1, y1};
    uv[2] = {x1, y0};
    uv[3] = {x0, y0};
}

}  // namespace engine
