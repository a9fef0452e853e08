// Particle systems. One frame of 10,000 particles advanced by a system (move, age, remove the
// dead), against a plain loop doing the same to the same records in an array. Both start from
// the same records in each iteration (copied in untimed), so the ratio compares them under the
// same machine state.
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "engine/math/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Player.h"
#include "engine/scene/SceneObject.h"

namespace {

using Clock = std::chrono::steady_clock;

std::vector<engine::Particle> Records(int n) {
    engine::Random rng(7);
    std::vector<engine::Particle> out(static_cast<size_t>(n));
    for (auto& p : out) {
        p.position = rng.insideUnitSphere();
        p.velocity = rng.onUnitSphere();
        p.startSize = 1;
        p.startLifetime = 2;
        p.remainingLifetime = rng.value() < 0.1f ? 0.01f : 1.5f;  // a tenth dies this frame
    }
    return out;
}

void BM_AdvanceOverPlainLoop(benchmark::State& state) {
    constexpr int kCount = 10000;
    constexpr float kDelta = 0.016f;
    engine::Player::Get().Reset();
    auto ps = engine::SceneObject::Create("fx")->AddComponent<engine::ParticleSystem>();
    ps->main().SetMaxParticles(kCount);
    ps->emission().enabled = false;
    const auto initial = Records(kCount);
    std::vector<engine::Particle> plain;
    Clock::duration systemTime{}, plainTime{};
    for (auto _ : state) {
        ps->SetParticles(initial);
        plain = initial;
        auto a = Clock::now();
        ps->Simulate(kDelta, false, false, false);
        auto b = Clock::now();
        size_t kept = 0;
        for (auto& p : plain) {
            p.remainingLifetime -= kDelta;
            if (p.remainingLifetime > 0) {
                p.position += p.velocity * kDelta;
                plain[kept++] = p;
            }
        }
        plain.resize(kept);
        auto c = Clock::now();
        systemTime += b - a;
        plainTime += c - b;
        benchmark::DoNotOptimize(plain.data());
        if (ps->particleCount() != static_cast<int>(plain.size())) state.SkipWithError("the two loops disagree");
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["system_us"] = std::chrono::duration<double, std::micro>(systemTime).count() / n;
    state.counters["plain_us"] = std::chrono::duration<double, std::micro>(plainTime).count() / n;
    state.counters["ratio"] = static_cast<double>(systemTime.count()) / static_cast<double>(plainTime.count());
    engine::Player::Get().Reset();
}
BENCHMARK(BM_AdvanceOverPlainLoop)->Unit(benchmark::kMicrosecond);

}  // namespace
