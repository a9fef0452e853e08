/*
 * Opens a font from bytes in memory and turns its characters into 8-bit coverage bitmaps with
 * pixel metrics. Open passes a filled Handles to the constructor, which reads the line metrics
 * once. Render then loads a character into the face's single glyph slot, slants or emboldens it
 * there and copies the result out, so each call overwrites the slot's previous glyph.
 */
#include "engine/render/FreeTypeFace.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SYNTHESIS_H

#include <algorithm>
#include <cstring>

namespace engine {

namespace {
// One FreeType library for the process; every face holds it so it outlives them all.
struct Library {
    FT_Library lib = nullptr;
    Library() { FT_Init_FreeType(&lib); }
    ~Library() { FT_Done_FreeType(lib); }
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;
};
// The static holds one reference until the process exits and each Handles holds another, so a face
// destroyed after the static still has its library.
std::shared_ptr<Library> SharedLibrary() {
    static std::shared_ptr<Library> lib = std::make_shared<Library>();
    return lib;
}
// Converts 1/64 pixel units to whole pixels; adding 32 first rounds to nearest, so 96 (1.5 pixels)
// gives 128 >> 6 = 2.
int Round26_6(FT_Pos v) { return static_cast<int>((v + 32) >> 6); }
}  // namespace

struct FreeTypeFace::Handles {
    std::shared_ptr<Library> library;
    std::shared_ptr<const std::vector<uint8_t>> bytes;  // FreeType reads the face from them
    FT_Face face = nullptr;
    // This body runs before the members are released, so the face closes while its bytes and
    // library still exist.
    ~Handles() {
        if (face) FT_Done_Face(face);
    }
};

std::unique_ptr<FreeTypeFace> FreeTypeFace::Open(std::shared_ptr<const std::vector<uint8_t>> bytes) {
    auto h = std::make_unique<Handles>();
    h->library = SharedLibrary();
    if (!h->library->lib || !bytes || bytes->empty()) return nullptr;
    h->bytes = std::move(bytes);
    if (FT_New_Memory_Face(h->library->lib, h->bytes->data(), static_cast<FT_Long>(h->bytes->size()), 0, &h->face) != 0) {
        h->face = nullptr;
        return nullptr;
    }
    // Fonts with only fixed-size bitmaps are refused; returning destroys h, which closes the
    // opened face.
    if (!FT_IS_SCALABLE(h->face)) return nullptr;
    return std::unique_ptr<FreeTypeFace>(new FreeTypeFace(std::move(h)));
}

FreeTypeFace::FreeTypeFace(std::unique_ptr<Handles> h) : h_(std::move(h)) {
    FT_Face f = h_->face;
    // With 1000 units per em, an ascender of 800 and a descender of -200 become 0.8 and 0.2.
    float em = f->units_per_EM > 0 ? static_cast<float>(f->units_per_EM) : 1.0f;
    metrics_.ascent = static_cast<float>(f->ascender) / em;
    metrics_.descent = static_cast<float>(-f->descender) / em;
    metrics_.lineHeight = static_cast<float>(f->height) / em;
}

FreeTypeFace::~FreeTypeFace() = default;

std::string FreeTypeFace::familyName() const {
    return h_->face->family_name ? h_->face->family_name : "";
}

bool FreeTypeFace::HasGlyph(char32_t ch) const {
    return FT_Get_Char_Index(h_->face, ch) != 0;
}

void FreeTypeFace::Render(char32_t ch, int size, FontStyle style, GlyphBitmap& out) {
    out.Clear();
    FT_Face f = h_->face;
    if (size != currentSize_) {
        if (FT_Set_Pixel_Sizes(f, 0, static_cast<FT_UInt>(size)) != 0) return;
        // Recorded only after FreeType accepts the size, so a refused size is tried again next
        // time.
        currentSize_ = size;
    }
    bool bold = (style == FontStyle::Bold || style == FontStyle::BoldAndItalic) && !(f->style_flags & FT_STYLE_FLAG_BOLD);
    bool italic = (style == FontStyle::Italic || style == FontStyle::BoldAndItalic) && !(f->style_flags & FT_STYLE_FLAG_ITALIC);
    // Embedded bitmaps are skipped when a style is synthesised, because slanting needs an outline.
    FT_Int32 flags = FT_LOAD_DEFAULT | ((bold || italic) ? FT_LOAD_NO_BITMAP : 0);
    if (FT_Load_Char(f, ch, flags) != 0) return;
    FT_GlyphSlot slot = f->glyph;
    if (italic && slot->format == FT_GLYPH_FORMAT_OUTLINE) FT_GlyphSlot_Oblique(slot);
    if (bold) FT_GlyphSlot_Embolden(slot);
    // Slot metrics are in 1/64 pixel, hence the shifted limit. Testing before FT_Render_Glyph
    // avoids rasterising a huge outline.
    if (slot->metrics.width > (kMaxBitmapSide << 6) || slot->metrics.height > (kMaxBitmapSide << 6)) {
        out.advance = Round26_6(slot->advance.x);
        out.minX = Round26_6(slot->metrics.horiBearingX);
        out.maxX = out.minX + Round26_6(slot->metrics.width);
        out.maxY = Round26_6(slot->metrics.horiBearingY);
        out.minY = out.maxY - Round26_6(slot->metrics.height);
        return;
    }
    if (slot->format != FT_GLYPH_FORMAT_BITMAP && FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return;
    const FT_Bitmap& bm = slot->bitmap;
    out.advance = Round26_6(slot->advance.x);
    // A space ends here, with its advance set and an empty box.
    if (bm.pixel_mode != FT_PIXEL_MODE_GRAY || bm.width == 0 || bm.rows == 0) return;
    int w = static_cast<int>(bm.width), rows = static_cast<int>(bm.rows);
    out.minX = slot->bitmap_left;
    out.maxX = slot->bitmap_left + w;
    out.maxY = slot->bitmap_top;
    out.minY = slot->bitmap_top - rows;
    out.coverage.resize(static_cast<size_t>(w) * rows);
    // Source rows lie pitch bytes apart, which may exceed w; the output is packed at w bytes a
    // row.
    for (int r = 0; r < rows; ++r) {
        const unsigned char* src = bm.buffer + static_cast<ptrdiff_t>(r) * bm.pitch;
        std::memcpy(out.coverage.data() + static_cast<size_t>(r) * w, src, static_cast<size_t>(w));
    }
}

}  // namespace engine
