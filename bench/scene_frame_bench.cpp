// One frame over 10,000 components with an empty OnFrame, against a plain loop of virtual
// calls over the same components. Both report nanoseconds per component.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/scene/Player.h"
#include "engine/scene/SceneObject.h"

namespace {

// Measures what the player's frame step costs per component beyond the bare virtual call. Both
// benchmarks get their scene from Populate, which resets the global player first, and reset it
// again when done, so neither sees the other's components.
constexpr int kComponents = 10000;

struct Empty : engine::SceneComponent {
    // The memory barrier keeps the otherwise empty call from being optimised away.
    void OnFrame() override { benchmark::ClobberMemory(); }
};

// The returned pointers own nothing; the caller must hold on to keep for as long as it uses them.
std::vector<engine::SceneComponent*> Populate(std::vector<std::shared_ptr<engine::SceneObject>>& keep) {
    engine::Player::Get().Reset();
    std::vector<engine::SceneComponent*> all;
    for (int i = 0; i < kComponents; ++i) {
        auto o = engine::SceneObject::Create("o");
        all.push_back(o->AddComponent<Empty>().get());
        keep.push_back(std::move(o));
    }
    // This untimed step gets first-frame work out of the way before measuring.
    engine::Player::Get().Step(0.001f);  // everyone has started
    return all;
}

void BM_PlayerFrame(benchmark::State& state) {
    std::vector<std::shared_ptr<engine::SceneObject>> keep;
    Populate(keep);
    auto& player = engine::Player::Get();
    for (auto _ : state) player.Step(0.001f);
    // An inverted rate is seconds per component: 100 frames make 1,000,000 component calls, and if
    // they take 5 ms the counter is 5e-9, or 5 ns.
    state.counters["ns_per_component"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kComponents, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    player.Reset();
}

void BM_PlainVirtualLoop(benchmark::State& state) {
    std::vector<std::shared_ptr<engine::SceneObject>> keep;
    auto all = Populate(keep);
    for (auto _ : state)
        for (auto* c : all) c->OnFrame();
    state.counters["ns_per_component"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kComponents, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    engine::Player::Get().Reset();
}

}  // namespace

BENCHMARK(BM_PlayerFrame);
BENCHMARK(BM_PlainVirtualLoop);
