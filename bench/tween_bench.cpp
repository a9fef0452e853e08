// One frame's update of 1,000 local-position tweens against a plain loop that evaluates the
// same ease and calls the same setter on the same transforms. Both run in each iteration, so
// the ratio compares them under the same machine state. Allocations made during the tween
// update are counted; there must be none.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

#include "bench/AllocationCount.h"
#include "engine/scene/Player.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenSettings.h"
#include "engine/tween/Tweens.h"

namespace {

void BM_TweenFrameOverPlainLoop(benchmark::State& state) {
    constexpr int kCount = 1000;
    engine::Player::Get().Reset();
    engine::TweenSettings::Init();
    std::vector<std::shared_ptr<engine::Transform>> tweened, plain;
    for (int i = 0; i < kCount; ++i) {
        tweened.push_back(engine::SceneObject::Create("t")->transform());
        plain.push_back(engine::SceneObject::Create("p")->transform());
        // Long enough that nothing completes while the benchmark runs.
        engine::Tweens::LocalMove(*tweened.back(), {100, 50, 0}, 1e7f)->SetEase(engine::Ease::OutQuad);
    }
    engine::Player::Get().Step(0.016f);  // starts them and fixes the frame delta
    using Clock = std::chrono::steady_clock;
    Clock::duration tweenTime{}, plainTime{};
    long tweenAllocations = 0;
    float elapsed = 0;
    const engine::Vector3 end{100, 50, 0};
    for (auto _ : state) {
        const long before = qmbench::Allocations();
        auto a = Clock::now();
        engine::TweenManager::Get().Update();
        auto b = Clock::now();
        tweenAllocations += qmbench::Allocations() - before;
        elapsed += 0.016f;
        const float e = engine::EaseValue(engine::Ease::OutQuad, elapsed / 1e7f);
        for (auto& t : plain) t->SetLocalPosition(engine::Vector3::LerpUnclamped(engine::Vector3::zero(), end, e));
        auto c = Clock::now();
        tweenTime += b - a;
        plainTime += c - b;
        benchmark::DoNotOptimize(plain.back()->localPosition());
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["tween_us"] = std::chrono::duration<double, std::micro>(tweenTime).count() / n;
    state.counters["plain_us"] = std::chrono::duration<double, std::micro>(plainTime).count() / n;
    state.counters["allocs_per_frame"] = static_cast<double>(tweenAllocations) / n;
    if (tweenAllocations != 0) state.SkipWithError("the tween update allocated");
    state.counters["ratio"] = static_cast<double>(tweenTime.count()) / static_cast<double>(plainTime.count());
    engine::Player::Get().Reset();
}
BENCHMARK(BM_TweenFrameOverPlainLoop)->Unit(benchmark::kMicrosecond);

}  // namespace
