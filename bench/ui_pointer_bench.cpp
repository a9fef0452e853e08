// A press and a release over 1,000 graphics (two frames: raycast, handler search, hooks)
// against the baseline: a plain loop over the same rectangles for the deepest one under the
// point, then one virtual call chain. The counter "ratio" is the press-and-release's time over
// the baseline's, both measured in the same run.
#include <benchmark/benchmark.h>

#include "tests/support/PointerCanvas.h"

#include <chrono>
#include <memory>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/scene/Player.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIGraphicRaycaster.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIRect.h"

namespace {

constexpr int kGraphics = 1000;

struct Box {
    float x0, y0, x1, y1;
};
struct Target {
    virtual ~Target() = default;
    virtual void Press() = 0;
    virtual void Release() = 0;
    virtual void Click() = 0;
};
struct Counter : Target {
    int n = 0;
    void Press() override { ++n; }
    void Release() override { ++n; }
    void Click() override { ++n; }
};

// One press and release the plain way: two scans for the deepest box under the point, one
// call chain each.
double BaselineNs(const std::vector<Box>& boxes, Target& t) {
    constexpr int kReps = 2000;
    auto scan = [&](float x, float y) {
        int best = -1;
        for (int i = 0; i < int(boxes.size()); ++i)
            if (x >= boxes[i].x0 && x < boxes[i].x1 && y >= boxes[i].y0 && y < boxes[i].y1) best = i;
        return best;
    };
    const auto start = std::chrono::steady_clock::now();
    for (int r = 0; r < kReps; ++r) {
        if (scan(880, 580) >= 0) t.Press();
        benchmark::ClobberMemory();
        if (scan(880, 580) >= 0) t.Release(), t.Click();
        benchmark::ClobberMemory();
    }
    return std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count() / kReps;
}

void BM_PressAndReleaseOverGraphics(benchmark::State& state) {
    using namespace engine;
    Player::Get().Reset();
    App().platform = RuntimePlatform::Android;
    auto canvas = qmtest::MakePointerCanvas();
    std::vector<Box> boxes;
    int clicks = 0;
    for (int i = 0; i < kGraphics; ++i) {
        auto o = SceneObject::Create("g", canvas->transformPtr());
        const float x = 100.0f + float(i % 40) * 20, y = 100.0f + float(i / 40) * 20;
        o->transform()->SetPosition({x, y, 0});
        o->AddComponent<UIRect>();
        o->AddComponent<UIImage>();
        boxes.push_back({x - 50, y - 50, x + 50, y + 50});
        if (i == kGraphics - 1) o->AddComponent<UIButton>()->onClick->AddListener([&] { ++clicks; });
    }
    Player::Get().Step(0.016f);
    Counter counter;
    const double baseline = BaselineNs(boxes, counter);
    auto& input = Input::Get();
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        input.Press({880, 580});
        Player::Get().Step(0.016f);
        input.Release();
        Player::Get().Step(0.016f);
    }
    const double ns = std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count() /
                      double(state.iterations());
    state.counters["baseline_ns"] = baseline;
    state.counters["ratio"] = ns / baseline;
    state.counters["clicks"] = double(clicks);
    benchmark::DoNotOptimize(counter.n);
    Player::Get().Reset();
}
BENCHMARK(BM_PressAndReleaseOverGraphics)->Unit(benchmark::kMicrosecond);

}  // namespace
