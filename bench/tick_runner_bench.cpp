// A tick-list pass over 10,000 tickers against a plain loop of virtual calls.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/Runtime.h"
#include "kernel/tick/TickRunner.h"

namespace {

constexpr int kTickers = 10000;

struct Counting : engine::Object, ITicker {
    // Out of line, as a real ticker is: the plain loop must not inline it speculatively.
    __attribute__((noinline)) void OnTick() override { benchmark::DoNotOptimize(++count); }
    void OnLateTick() override {}
    int64_t count = 0;
};

std::vector<std::shared_ptr<Counting>> MakeTickers() {
    std::vector<std::shared_ptr<Counting>> v;
    for (int i = 0; i < kTickers; ++i) v.push_back(std::make_shared<Counting>());
    return v;
}

void BM_TickRunnerPass(benchmark::State& state) {
    auto tickers = MakeTickers();
    auto runner = std::make_shared<TickRunner>();
    runner->Init();
    for (auto& t : tickers) runner->AddTicker(t);
    for (auto _ : state) runner->Update();
    state.SetItemsProcessed(state.iterations() * kTickers);
}
BENCHMARK(BM_TickRunnerPass);

void BM_PlainVirtualLoop(benchmark::State& state) {
    auto tickers = MakeTickers();
    std::vector<std::shared_ptr<ITicker>> list(tickers.begin(), tickers.end());
    for (auto _ : state)
        for (auto& t : list) t->OnTick();
    state.SetItemsProcessed(state.iterations() * kTickers);
}
BENCHMARK(BM_PlainVirtualLoop);

}  // namespace
