// One frame of HUD meshes against a memcpy of the same merged bytes, both in each iteration so
// the ratio compares them under the same machine state; and the heap allocations a frame makes
// after warm-up (counted by this program's operator new).
//   BM_FloatingNumbers: 1,000 floating numbers of 4 quads each, curves on loop, one mesh.
//   BM_Mix: 500 numbers, 200 health bars and 100 shadowed six-character texts, three meshes.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "bench/AllocationCount.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/Font.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Player.h"
#include "engine/scene/SceneObject.h"
#include "hud/HUDBaseMesh.h"
#include "hud/HUDBloodContent.h"
#include "hud/HUDSkipContent.h"
#include "hud/HUDTextContent.h"
#include "hud/SkipMotionCurveData.h"
#include "tests/support/FixedMetricFace.h"

namespace {

// A prefix and a number, built by appending: GCC 12 at -O3 misreads a literal put before a
// temporary string.
std::string Numbered(const char* prefix, int n) {
    std::string s = prefix;
    s += std::to_string(n);
    return s;
}

using Clock = std::chrono::steady_clock;

struct World {
    std::shared_ptr<engine::Camera> camera;
    std::shared_ptr<SkipMotionCurveData> curves;
    HUDBaseMesh::SpriteMap sprites;

    World() {
        engine::Player::Get().Reset();
        camera = engine::SceneObject::Create("Main Camera")->AddComponent<engine::Camera>();
        auto tex = std::make_shared<engine::Texture2D>(512, 512);
        for (int d = 0; d < 10; ++d) sprites[Numbered("d", d)] = engine::Sprite::Create(tex, {d * 20.0f, 0, 20, 30}, {0.5f, 0.5f});
        sprites["bar"] = engine::Sprite::Create(tex, {0, 100, 100, 10}, {0.5f, 0.5f});
        curves = std::make_shared<SkipMotionCurveData>();
        curves->curve_y_axial = std::make_shared<engine::AnimationCurve>(engine::AnimationCurve::Linear(0, 0, 1, -2));
        curves->curve_alpha = std::make_shared<engine::AnimationCurve>(engine::AnimationCurve::Linear(0, 1, 1, 0));
        curves->duration = 1000000000;  // never stops while measured; the curves loop
    }
    ~World() { engine::Player::Get().Reset(); }

    std::shared_ptr<HUDBaseMesh> Mesh(const char* name) {
        auto m = std::make_shared<HUDBaseMesh>(nullptr, camera, nullptr, name);
        m->SetAllSprite(sprites);
        return m;
    }
    void Numbers(HUDBaseMesh& mesh, int count) const {
        for (int i = 0; i < count; ++i) {
            auto n = mesh.GetSkipTemporary();
            n->SetCurveData(curves);
            n->SetStartVertPos(static_cast<float>(i % 40), static_cast<float>(i / 40));
            for (int q = 0; q < 4; ++q) n->Append(Numbered("d", (i + q) % 10));
            n->CalcQuadsVert();
            mesh.AppendContent(n);
        }
    }
};

// What the mesh hands on per frame, copied plainly: the same byte counts as its merged buffers.
struct Baseline {
    std::vector<unsigned char> from, to;
    explicit Baseline(const std::vector<const HUDBaseMesh*>& meshes) {
        size_t bytes = 0;
        for (auto* m : meshes)
            bytes += static_cast<size_t>(m->vertUsedNum()) * (sizeof(engine::Vector3) + sizeof(engine::Vector2) + sizeof(engine::Color32)) +
                     static_cast<size_t>(m->trianglesUsedNum()) * sizeof(int32_t);
        from.assign(bytes, 1);
        to.assign(bytes, 0);
    }
    void Copy() { std::memcpy(to.data(), from.data(), from.size()); }
};

void Measure(benchmark::State& state, const std::vector<std::shared_ptr<HUDBaseMesh>>& meshes) {
    auto frame = [&] {
        engine::GameClock().BeginFrame(1.0f / 60);
        for (auto& m : meshes) m->Update();
    };
    for (int i = 0; i < 3; ++i) frame();  // warm-up: buffers reach their size
    std::vector<const HUDBaseMesh*> raw;
    for (auto& m : meshes) raw.push_back(m.get());
    Baseline baseline(raw);
    Clock::duration hudTime{}, copyTime{};
    long allocated = 0;
    for (auto _ : state) {
        long before = qmbench::Allocations();
        auto a = Clock::now();
        frame();
        auto b = Clock::now();
        allocated += qmbench::Allocations() - before;
        baseline.Copy();
        auto c = Clock::now();
        benchmark::DoNotOptimize(baseline.to.data());
        hudTime += b - a;
        copyTime += c - b;
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["hud_us"] = std::chrono::duration<double, std::micro>(hudTime).count() / n;
    state.counters["memcpy_us"] = std::chrono::duration<double, std::micro>(copyTime).count() / n;
    state.counters["ratio"] = static_cast<double>(hudTime.count()) / static_cast<double>(copyTime.count());
    state.counters["allocs_per_frame"] = static_cast<double>(allocated) / n;
    state.counters["merged_KiB"] = static_cast<double>(baseline.from.size()) / 1024;
}

void BM_FloatingNumbers(benchmark::State& state) {
    World w;
    auto skip = w.Mesh("SkipMesh");
    w.Numbers(*skip, 1000);
    Measure(state, {skip});
}
BENCHMARK(BM_FloatingNumbers)->Unit(benchmark::kMicrosecond);

void BM_Mix(benchmark::State& state) {
    World w;
    auto skip = w.Mesh("SkipMesh"), blood = w.Mesh("BloodMesh"), text = w.Mesh("TextMesh");
    w.Numbers(*skip, 500);
    for (int i = 0; i < 200; ++i) {
        auto bar = blood->GetBloodTemporary();
        bar->SetStartVertPos(static_cast<float>(i % 20), static_cast<float>(i / 20));
        bar->AddBottom("bar");
        bar->AddMiddle("bar");
        bar->AddTop("bar");
        bar->SetProgress(0.5f + 0.0025f * static_cast<float>(i));
        blood->AppendContent(bar);
    }
    text->font = qmtest::MakeFixedFont();
    for (int i = 0; i < 100; ++i) {
        auto t = text->GetTextTemporary();
        t->SetStartVertPos(static_cast<float>(i % 10), static_cast<float>(i / 10));
        t->SetText("Lv." + std::to_string(100 + i), engine::Color(1, 1, 1, 1));
        text->AppendContent(t);
    }
    Measure(state, {text, blood, skip});
}
BENCHMARK(BM_Mix)->Unit(benchmark::kMicrosecond);

}  // namespace
