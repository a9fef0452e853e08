#pragma once
// A font asset: the font file's bytes (face 0 of a collection), read with FreeType, and an
// atlas of the glyphs asked for so far, per size and style. Characters the font lacks come
// from the built-in font. Main thread only.
//
// PrepareGlyphs renders what a text needs into the atlas; GetGlyphInfo then gives a glyph's
// metrics and atlas coordinates. When a request does not fit, the atlas doubles (up to
// 2048x2048), else it is emptied and refilled with the request alone. A request that moved any
// glyph's coordinates raises AtlasRebuilt once, after the request. While AtlasRebuilt is being
// raised the atlas is never emptied: what does not fit stays blank (no texels, coordinates
// (0, 0)) so that refills always end; the event for a growth then follows the current one.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/EngineObject.h"
#include "engine/render/FontAtlas.h"
#include "engine/render/FontFace.h"
#include "engine/render/GlyphInfo.h"

namespace engine {

class Material;

class Font : public EngineObject {
public:
    // The process-wide notification that a font's atlas coordinates changed. Handlers run in
    // the order they subscribed; one that raises is logged and the others still run.
    class AtlasRebuiltEvent {
    public:
        using Handler = std::function<void(const std::shared_ptr<Font>&)>;
        struct State;
        // Unsubscribes when reset or destroyed.
        class Subscription {
        public:
            Subscription() = default;
            Subscription(Subscription&& o) noexcept { *this = std::move(o); }
            Subscription& operator=(Subscription&& o) noexcept;
            Subscription(const Subscription&) = delete;
            Subscription& operator=(const Subscription&) = delete;
            ~Subscription() { Reset(); }
            void Reset();
            bool active() const;

        private:
            friend class AtlasRebuiltEvent;
            struct Slot;
            std::weak_ptr<State> state_;
            std::shared_ptr<Slot> slot_;
        };

        AtlasRebuiltEvent();
        Subscription Subscribe(Handler handler);
        bool raising() const;

    private:
        friend class Font;
        void Raise(const std::shared_ptr<Font>& font);
        void RaiseOnce(const std::shared_ptr<Font>& font);
        std::shared_ptr<State> state_;
    };
    static AtlasRebuiltEvent& AtlasRebuilt();

    // The bytes of a font file; empty bytes make a font that draws everything with the
    // built-in one.
    explicit Font(std::vector<uint8_t> data = {});
    // A font over a face of the caller's (tests use fixed metrics).
    Font(std::shared_ptr<FontFace> face, std::string name);
    ~Font() override;

    // WenQuanYi Micro Hei, for labels without a font and for characters other fonts lack.
    // A fresh font (empty atlas) after each Player::Reset.
    static std::shared_ptr<Font> Builtin();

    const std::vector<uint8_t>& data() const { return *data_; }

    // Renders the glyphs of `text` (UTF-16 units; a surrogate pair is one character, a lone
    // surrogate and control characters are skipped) that the atlas lacks. Sizes below 1 ask
    // for nothing.
    void PrepareGlyphs(std::u16string_view text, int size, FontStyle style = FontStyle::Normal);
    void PrepareGlyphs(std::string_view utf8, int size, FontStyle style = FontStyle::Normal);
    // False for a glyph no request has prepared (since the atlas was last emptied).
    bool GetGlyphInfo(char32_t ch, int size, FontStyle style, GlyphInfo& info) const;

    // Line metrics in pixels at a size: ascent above the baseline, descent below it
    // (positive), and baseline-to-baseline distance.
    float Ascent(int size) const;
    float Descent(int size) const;
    float LineHeight(int size) const;

    const std::shared_ptr<FontTexture>& texture() const { return atlas_.texture(); }
    int atlasSize() const { return atlas_.size(); }
    // A UI material showing the atlas.
    const std::shared_ptr<Material>& material();

private:
    struct Entry {
        GlyphInfo info;
        FontAtlas::Slot slot;
        size_t staged = 0;   // offset of its coverage in staging_ during a request
        bool ready = false;  // its texels are in the atlas, or it needs none or can never fit
    };
    static uint64_t Key(char32_t ch, int size, FontStyle style) {
        return static_cast<uint64_t>(ch) | (static_cast<uint64_t>(size) << 21) | (static_cast<uint64_t>(style) << 53);
    }
    void OpenFace() const;
    FontFace* FaceFor(char32_t ch);
    FaceLineMetrics Metrics() const;
    void CollectMissing(std::u16string_view text, int size, FontStyle style);
    void RenderMissing();
    bool Grow();
    void Refill(std::u16string_view text, int size, FontStyle style);
    void SetCoordinates(Entry& e) const;
    std::string DisplayName() const;

    std::shared_ptr<const std::vector<uint8_t>> data_;
    mutable std::shared_ptr<FontFace> face_;  // null: every glyph from the fallback
    std::shared_ptr<FontFace> fallback_;  // the built-in face
    mutable bool faceOpened_ = false;
    FontAtlas atlas_;
    std::unordered_map<uint64_t, Entry> glyphs_;
    // Scratch of a request: the glyphs to render, their slots and coverage.
    std::vector<uint64_t> missing_;
    std::vector<Entry*> pending_;
    std::vector<FontAtlas::Slot> slots_;
    std::vector<uint8_t> staging_;
    GlyphBitmap bitmap_;
    bool tooLarge_ = false;
    std::shared_ptr<Material> material_;
};

}  // namespace engine
