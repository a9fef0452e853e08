// The text effects over a label's filled 4,000-vertex buffer (1,000 glyph quads; the label's
// own fill not timed): the gradient's and the circle's mesh hooks, each against a plain pass
// over the same vertices applying one fixed affine transform and one colour write ("ratio",
// same run). And SetTextWithEllipsis on 1,000 characters against a bare layout of the same
// text with the label's settings.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Font.h"
#include "engine/scene/Player.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Utf.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/UITextLabel.h"
#include "ui/scroll/TextExtension.h"
#include "ui/scroll/UICircleText.h"
#include "ui/scroll/UICustomTextGradient.h"

namespace {

using namespace engine;
using Clock = std::chrono::steady_clock;

// Builds exactly 1,000 ASCII characters, one per pass: letters cycling through the alphabet, with
// every seventh position a space, so it starts "abcdef hijklm". i = 6 would be 'g' but gives the
// first space, and 142 spaces result. Being ASCII, its UTF-8 bytes and UTF-16 units are equal in
// number.
std::string Text1000() {
    std::string s;
    for (int i = 0; s.size() < 1000; ++i) s += (i % 7 == 6) ? ' ' : static_cast<char>('a' + i % 26);
    return s;
}

// Resets the player before building anything, so a benchmark does not start with objects left by
// an earlier one. The label sits under a canvas in a rectangle of the given size.
struct LabelScene {
    std::shared_ptr<UITextLabel> label;
    LabelScene(Vector2 size) {
        Player::Get().Reset();
        auto root = SceneObject::Create("Canvas");
        root->AddComponent<Canvas>();
        auto o = SceneObject::Create("Label", root->transformPtr());
        o->AddComponent<UIRect>()->SetSizeDelta(size);
        label = o->AddComponent<UITextLabel>();
        label->fontSize = 20;
    }
};

// Returns the mean nanoseconds of one pass and leaves vb changed. Each repetition transforms the
// previous one's output, but a rotation and a shift at unit scale keep the positions bounded: at
// 10 degrees a step, 36 passes come back to the start.
double PlainPassNs(UIVertexBuffer& vb) {
    const Matrix4x4 m = Matrix4x4::TRS({3, 4, 0}, Quaternion::Euler(0, 0, 10), {1, 1, 1});
    constexpr int kReps = 500;
    const auto start = Clock::now();
    for (int r = 0; r < kReps; ++r) {
        for (int i = 0; i < vb.vertexCount(); ++i) {
            UIVertex v = vb.GetVertex(i);
            v.position = m.MultiplyPoint3x4(v.position);
            v.color = Color32{200, 100, 50, 255};
            vb.SetVertex(v, i);
        }
        // Makes the compiler treat the written vertices as observed, so it cannot drop or merge
        // repetitions.
        benchmark::ClobberMemory();
    }
    return std::chrono::duration<double, std::nano>(Clock::now() - start).count() / kReps;
}

template <class M>
void RunModifier(benchmark::State& state) {
    // The box is wide enough for a single line: even at a full 20 units each, 1,000 characters
    // need 20,000.
    LabelScene scene({100000, 1000});
    scene.label->SetText(Text1000());
    scene.label->RebuildImmediately();
    UIVertexBuffer filled, vb;
    filled.SetVerticesAndIndices(scene.label->mesh().vertices(), scene.label->mesh().indices());
    vb.SetVerticesAndIndices(filled.vertices(), filled.indices());
    const double baseline = PlainPassNs(vb);
    // Added only after the label's mesh was copied, so filled holds plain glyph quads without the
    // effect.
    auto modifier = scene.label->sceneObject()->AddComponent<M>();
    double total = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // The baseline and each hook call overwrite vb, so it is restored from filled first;
        // otherwise effects would pile up from one iteration to the next.
        vb.SetVerticesAndIndices(filled.vertices(), filled.indices());
        state.ResumeTiming();
        // A separate clock around the hook alone keeps the cost of pausing and resuming out of the
        // ratio.
        const auto start = Clock::now();
        modifier->OnMeshRebuild(vb);
        total += std::chrono::duration<double, std::nano>(Clock::now() - start).count();
    }
    state.counters["vertices"] = double(filled.vertexCount());
    state.counters["baseline_us"] = baseline / 1000;
    state.counters["ratio"] = total / double(state.iterations()) / baseline;
    Player::Get().Reset();
}

void BM_GradientOverALabel(benchmark::State& state) { RunModifier<UICustomTextGradient>(state); }
void BM_CircleOverALabel(benchmark::State& state) { RunModifier<UICircleText>(state); }
BENCHMARK(BM_GradientOverALabel)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CircleOverALabel)->Unit(benchmark::kMicrosecond);

void BM_SetTextWithEllipsis(benchmark::State& state) {
    LabelScene scene({400, 300});
    const std::string text = Text1000();
    // Converted before the clock starts, so the baseline is layout only, while the measured call
    // starts from the UTF-8 string.
    const std::u16string text16 = text::ToUtf16(text);
    // The extents must match the label's size above, or the two sides would lay out different
    // boxes.
    const auto settings = scene.label->GetGenerationSettings({400, 300});
    TextLayout layout;
    constexpr int kReps = 300;
    auto start = Clock::now();
    for (int r = 0; r < kReps; ++r) {
        layout.Populate(text16, settings);
        benchmark::DoNotOptimize(layout.visibleCharacterCount());
    }
    const double baseline = std::chrono::duration<double, std::nano>(Clock::now() - start).count() / kReps;
    start = Clock::now();
    for (auto _ : state) TextExtension::SetTextWithEllipsis(scene.label, text);
    // The iteration count is final only once the loop has ended, so the mean is taken here.
    const double ns = std::chrono::duration<double, std::nano>(Clock::now() - start).count() / double(state.iterations());
    state.counters["layout_us"] = baseline / 1000;
    state.counters["ratio"] = ns / baseline;
    Player::Get().Reset();
}
BENCHMARK(BM_SetTextWithEllipsis)->Unit(benchmark::kMicrosecond);

}  // namespace
