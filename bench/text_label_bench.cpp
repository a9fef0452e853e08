// Setting a rich-text label's text (parse, layout, rebuild and the label's passes) on 1,000
// characters of mark-up (two thirds Latin, one third CJK; 20 colour spans, 10 links, 5 images)
// in a 400-pixel box with the built-in font's glyphs, generated from a fixed seed.
// Warm: "vs_layout" is the label's time over a bare TextLayout of the same output text with the
// same settings, "layout_vs_flat" the layout's time over a plain loop that looks each unit's
// cached metrics up in a flat table and writes its six UI vertices into a reserved vector.
// Cold (a font with an empty atlas and glyph cache): "vs_freetype" is the label's time over a
// plain FreeType loop rendering each distinct character once and copying its bitmap into a
// preallocated buffer. All measured in the same run; "distinct" counts the text's characters.
#include <benchmark/benchmark.h>

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iterator>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "engine/render/Font.h"
#include "engine/scene/Player.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/UITextLabel.h"
#include "ui/scroll/RichLabel.h"

namespace {

using namespace engine;
using Clock = std::chrono::steady_clock;
constexpr int kSize = 24;

std::u16string MakeMarkup() {
    std::mt19937 rng(20261228);
    auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    std::u16string content;
    while (content.size() < 1000) {
        if (pick(3) == 0) {
            for (int i = 0, n = 2 + pick(4); i < n; ++i) content.push_back(static_cast<char16_t>(0x4E00 + pick(3000)));
        } else {
            for (int i = 0, n = 3 + pick(6); i < n; ++i) content.push_back(static_cast<char16_t>(u'a' + pick(26)));
            content.push_back(u' ');
        }
    }
    content.resize(1000);
    // Cut into 35 pieces; wrap 20 in colours, 10 in links and put an image after 5.
    std::u16string out;
    const size_t piece = content.size() / 35;
    for (int k = 0; k < 35; ++k) {
        std::u16string part = content.substr(k * piece, k == 34 ? std::u16string::npos : piece);
        if (k < 20) out += u"<color=#" + std::u16string(k % 2 ? u"FF4040" : u"40FF40") + u">" + part + u"</color>";
        else if (k < 30) out += u"<href param=link" + std::u16string(1, static_cast<char16_t>(u'0' + k - 20)) + u">" + part + u"</href>";
        else out += part + u"<quad name=Icons/coin size=24 width=24 height=24 />";
    }
    return out;
}

std::vector<uint8_t> BuiltinBytes() {
    std::ifstream in(QM_BUILTIN_FONT_FILE_FOR_BENCH, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct Scene {
    std::shared_ptr<SceneObject> root;
    std::shared_ptr<UITextLabel> label;
    std::shared_ptr<RichLabel> rich;
    explicit Scene(std::shared_ptr<Font> font) {
        Player::Get().Reset();
        root = SceneObject::Create("Canvas");
        root->AddComponent<Canvas>();
        auto o = SceneObject::Create("Label", root->transformPtr());
        o->AddComponent<UIRect>()->SetSizeDelta({400, 4000});
        label = o->AddComponent<UITextLabel>();
        label->font = std::move(font);
        label->fontSize = kSize;
        rich = o->AddComponent<RichLabel>();
    }
};

template <class F>
double NsPer(int reps, F&& f) {
    const auto start = Clock::now();
    for (int r = 0; r < reps; ++r) f();
    return std::chrono::duration<double, std::nano>(Clock::now() - start).count() / reps;
}

void BM_RichLabelSetTextWarm(benchmark::State& state) {
    const std::u16string markup = MakeMarkup();
    const std::u16string texts[2] = {markup, markup + u"x"};
    Scene scene(Font::Builtin());
    scene.rich->SetText(texts[1]);
    scene.rich->SetText(texts[0]);
    const std::u16string output = scene.label->text16();
    const auto settings = scene.label->GetGenerationSettings({400, 4000});

    TextLayout layout;
    const double layoutNs = NsPer(200, [&] {
        layout.Populate(output, settings);
        benchmark::DoNotOptimize(layout.vertices().data());
    });
    // The flat table: every unit's metrics cached once.
    std::vector<GlyphInfo> table(0x10000);
    for (char16_t c : output) settings.font->GetGlyphInfo(c, kSize, FontStyle::Normal, table[c]);
    std::vector<UIVertex> verts;
    const double flatNs = NsPer(200, [&] {
        verts.clear();
        verts.reserve(output.size() * 6);
        float pen = 0;
        for (char16_t c : output) {
            const GlyphInfo& g = table[c];
            const Vector3 p[4] = {{pen + g.minX, float(g.maxY), 0}, {pen + g.maxX, float(g.maxY), 0}, {pen + g.maxX, float(g.minY), 0},
                                  {pen + g.minX, float(g.minY), 0}};
            for (int k : {0, 1, 2, 2, 3, 0}) {
                UIVertex v;
                v.position = p[k];
                v.uv0 = {g.uv[k].x, g.uv[k].y, 0, 0};
                verts.push_back(v);
            }
            pen += float(g.advance);
        }
        benchmark::DoNotOptimize(verts.data());
    });

    int i = 0;
    const auto start = Clock::now();
    for (auto _ : state) scene.rich->SetText(texts[++i & 1]);
    const double labelNs = std::chrono::duration<double, std::nano>(Clock::now() - start).count() / double(state.iterations());
    std::set<char16_t> distinct(markup.begin(), markup.end());
    state.counters["distinct"] = double(distinct.size());
    state.counters["layout_us"] = layoutNs / 1000;
    state.counters["flat_us"] = flatNs / 1000;
    state.counters["vs_layout"] = labelNs / layoutNs;
    state.counters["layout_vs_flat"] = layoutNs / flatNs;
    Player::Get().Reset();
}
BENCHMARK(BM_RichLabelSetTextWarm)->Unit(benchmark::kMicrosecond);

void BM_RichLabelSetTextCold(benchmark::State& state) {
    const std::u16string markup = MakeMarkup();
    const auto bytes = BuiltinBytes();
    std::set<char32_t> distinct(markup.begin(), markup.end());

    // The plain FreeType loop over the same face.
    FT_Library lib = nullptr;
    FT_Face face = nullptr;
    FT_Init_FreeType(&lib);
    FT_New_Memory_Face(lib, bytes.data(), FT_Long(bytes.size()), 0, &face);
    std::vector<uint8_t> sink(size_t(4) << 20);
    const double freetypeNs = NsPer(5, [&] {
        FT_Set_Pixel_Sizes(face, 0, kSize);
        size_t at = 0;
        for (char32_t c : distinct) {
            if (c < 0x20) continue;
            if (FT_Load_Char(face, c, FT_LOAD_RENDER) != 0) continue;
            const FT_Bitmap& bm = face->glyph->bitmap;
            for (unsigned r = 0; r < bm.rows; ++r) {
                if (at + bm.width > sink.size()) at = 0;
                std::copy_n(bm.buffer + ptrdiff_t(r) * bm.pitch, bm.width, sink.data() + at);
                at += bm.width;
            }
        }
        benchmark::DoNotOptimize(sink.data());
    });
    FT_Done_Face(face);
    FT_Done_FreeType(lib);

    double total = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto font = std::make_shared<Font>(bytes);
        font->Ascent(kSize);  // opens the face: not part of the glyph work
        Scene scene(font);
        state.ResumeTiming();
        const auto start = Clock::now();
        scene.rich->SetText(markup);
        total += std::chrono::duration<double, std::nano>(Clock::now() - start).count();
        state.PauseTiming();
        Player::Get().Reset();
        state.ResumeTiming();
    }
    state.counters["distinct"] = double(distinct.size());
    state.counters["freetype_us"] = freetypeNs / 1000;
    state.counters["vs_freetype"] = total / double(state.iterations()) / freetypeNs;
}
BENCHMARK(BM_RichLabelSetTextCold)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
