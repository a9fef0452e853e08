// 10,000 tweens, each awaited through ToAwaiter with a live token and UnsafeOnCompleted, then
// all killed in one frame (they complete and kill on completion): set-up and kill frame
// together, against the same tweens each with a plain kill callback. Both run in each
// iteration, so the ratio compares them under the same machine state.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

#include "engine/core/Cancellation.h"
#include "engine/scene/Player.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenSettings.h"
#include "engine/tween/Tweens.h"
#include "motion/TweenExtention.h"
#include "tests/support/ScriptHarness.h"

namespace {

constexpr int kCount = 10000;

void BM_AwaitedKillsOverKillCallbacks(benchmark::State& state) {
    // Runs before any target exists, so the tweens start from a reset player and initialised
    // settings whatever ran earlier in the process.
    engine::Player::Get().Reset();
    engine::TweenSettings::Init();
    std::vector<std::shared_ptr<engine::Transform>> targets;
    for (int i = 0; i < kCount; ++i) targets.push_back(engine::SceneObject::Create("t")->transform());
    // Nothing in this benchmark cancels the source, so its token stays live throughout and no
    // continuation here comes from a cancellation.
    engine::CancellationTokenSource source;
    using Clock = std::chrono::steady_clock;
    // The braces start both sums at zero. The loop only adds to them, and a duration declared
    // without braces would hold an indeterminate count.
    Clock::duration awaited{}, plain{};
    long continued = 0, called = 0;
    for (auto _ : state) {
        auto a = Clock::now();
        for (auto& t : targets)
            TweenExtention::ToAwaiter(engine::Tweens::LocalMove(*t, {1, 0, 0}, 0.001f), source.Token()).UnsafeOnCompleted([&continued] {
                ++continued;
            });
        // One step of 0.016 s is longer than the 0.001 s tweens, so it carries all of them past
        // their end. The final count check relies on this: a tween outliving its step would have
        // its cost charged to the other half.
        engine::Player::Get().Step(0.016f);
        auto b = Clock::now();
        // Moves the targets back to the origin, so from the second iteration on each half has the
        // same distance of 1 to cover, in opposite directions.
        for (auto& t : targets) engine::Tweens::LocalMove(*t, {0, 0, 0}, 0.001f)->OnKill([&called] { ++called; });
        engine::Player::Get().Step(0.016f);
        auto c = Clock::now();
        awaited += b - a;
        plain += c - b;
    }
    // Both counters run over all iterations: after 3 iterations each stands at 30,000 if each
    // tween called back once. The check sits outside the loop, so it costs no measured time.
    if (continued != called) state.SkipWithError("not every tween was killed in its frame");
    const double n = static_cast<double>(state.iterations());
    state.counters["awaited_ms"] = std::chrono::duration<double, std::milli>(awaited).count() / n;
    state.counters["plain_ms"] = std::chrono::duration<double, std::milli>(plain).count() / n;
    // Divides the totals, so the iteration count cancels out: 30 ms awaited against 20 ms plain
    // gives 1.5.
    state.counters["ratio"] = static_cast<double>(awaited.count()) / static_cast<double>(plain.count());
    engine::Player::Get().Reset();
}
BENCHMARK(BM_AwaitedKillsOverKillCallbacks)->Unit(benchmark::kMillisecond);

// The same from a script, 1,000 tweens: an async function awaiting each through the awaitable
// protocol with a promise, against a script kill callback on each.
constexpr const char* kScript = R"JS(
const { engine, TweenExtention } = require('native');
const { Tweens, SceneObject, Vector3 } = engine;
const targets = [];
for (let i = 0; i < 1000; i++) targets.push(new SceneObject('t').transform);
globalThis.resumed = 0;
globalThis.killed = 0;
async function wait(aw) {
  if (!aw.IsCompleted) await new Promise((r) => aw.OnCompleted(r));
  aw.GetResult();
  resumed++;
}
globalThis.awaitAll = () => { for (const t of targets) wait(TweenExtention.ToAwaiter(Tweens.LocalMove(t, new Vector3(1, 0, 0), 0.001))); };
globalThis.killCallbacks = () => { for (const t of targets) Tweens.LocalMove(t, new Vector3(0, 0, 0), 0.001).OnKill(() => { killed++; }); };
)JS";

void BM_ScriptAwaitsOverScriptKillCallbacks(benchmark::State& state) {
    engine::Player::Get().Reset();
    engine::TweenSettings::Init();
    {
        // The inner scope destroys the harness, and the script objects it holds, before the
        // closing Reset of the player.
        qmtest::ScriptHarness h;
        h.Run(kScript);
        using Clock = std::chrono::steady_clock;
        Clock::duration awaited{}, plain{};
        for (auto _ : state) {
            auto a = Clock::now();
            // The script does not wait for the promises it gets back. Each call of wait runs up to
            // its first suspension, and a promise executor runs synchronously, so the callbacks
            // are registered before the step below.
            h.Run("awaitAll()");
            engine::Player::Get().Step(0.016f);
            auto b = Clock::now();
            h.Run("killCallbacks()");
            engine::Player::Get().Step(0.016f);
            auto c = Clock::now();
            awaited += b - a;
            plain += c - b;
            // Runs after the last clock reading, so its cost is in neither sum, though it does
            // count in the time the library itself reports for the iteration.
            h.Env().RunFrame();
        }
        if (h.Eval("resumed") != h.Eval("killed")) state.SkipWithError("not every await resumed in its frame");
        const double n = static_cast<double>(state.iterations());
        state.counters["await_ms"] = std::chrono::duration<double, std::milli>(awaited).count() / n;
        state.counters["killcb_ms"] = std::chrono::duration<double, std::milli>(plain).count() / n;
        state.counters["ratio"] = static_cast<double>(awaited.count()) / static_cast<double>(plain.count());
    }
    engine::Player::Get().Reset();
}
BENCHMARK(BM_ScriptAwaitsOverScriptKillCallbacks)->Unit(benchmark::kMillisecond);

}  // namespace
