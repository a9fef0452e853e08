// A canvas update of 1,000 dirty images (each marked dirty, then one pass of the canvas update
// registry: mesh rebuilds, modifier lookups, the canvas's draw) against the baseline: writing
// the same images' quads from plain rectangle records into a reserved vector of UI vertices.
// The counter "ratio" is the update's time over the baseline's, both measured in the same run.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/scene/Player.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasUpdateRegistry.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/UIVertex.h"

namespace {

constexpr int kImages = 1000;

struct Record {
    engine::Rect rect;
    engine::Color color;
};

double BaselineNs(const std::vector<Record>& records) {
    constexpr int kReps = 2000;
    std::vector<engine::UIVertex> out;
    out.reserve(records.size() * 4);
    const auto start = std::chrono::steady_clock::now();
    for (int r = 0; r < kReps; ++r) {
        out.clear();
        for (const Record& rec : records) {
            const engine::Rect& q = rec.rect;
            const engine::Color32 c = engine::Color32(rec.color);
            const engine::Vector3 p[4] = {{q.xMin(), q.yMin(), 0}, {q.xMin(), q.yMax(), 0}, {q.xMax(), q.yMax(), 0}, {q.xMax(), q.yMin(), 0}};
            const engine::Vector4 uv[4] = {{0, 0, 0, 0}, {0, 1, 0, 0}, {1, 1, 0, 0}, {1, 0, 0, 0}};
            for (int i = 0; i < 4; ++i) {
                engine::UIVertex v;
                v.position = p[i], v.color = c, v.uv0 = uv[i];
                out.push_back(v);
            }
        }
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    return std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count() / kReps;
}

void BM_CanvasUpdateOfDirtyImages(benchmark::State& state) {
    using namespace engine;
    Player::Get().Reset();
    auto canvas = SceneObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    std::vector<std::shared_ptr<UIImage>> images;
    std::vector<Record> records;
    for (int i = 0; i < kImages; ++i) {
        auto o = SceneObject::Create("g", canvas->transformPtr());
        o->transform()->SetPosition({100.0f + float(i % 40) * 20, 100.0f + float(i / 40) * 20, 0});
        auto rect = o->AddComponent<UIRect>();
        images.push_back(o->AddComponent<UIImage>());
        records.push_back({rect->rect(), images.back()->color()});
    }
    Player::Get().Step(0.016f);
    const double baseline = BaselineNs(records);
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        for (auto& img : images) img->SetVerticesDirty();
        CanvasUpdateRegistry::PerformUpdate();
    }
    const double ns = std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count() /
                      double(state.iterations());
    state.counters["baseline_ns"] = baseline;
    state.counters["ratio"] = ns / baseline;
    state.counters["vertices"] = double(images.back()->mesh().vertexCount());
    Player::Get().Reset();
}
BENCHMARK(BM_CanvasUpdateOfDirtyImages)->Unit(benchmark::kMicrosecond);

}  // namespace
