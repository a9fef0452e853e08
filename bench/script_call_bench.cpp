// Crossing costs of the binding layer: a bound instance method (two numbers in, one out) next
// to a raw C-API callback doing the same work, and native calls of script functions.
// BM_BoundVsRawInterleaved runs both loops in turns within one benchmark, so that the load of
// a shared machine falls on both alike, and reports their ratio (goal: at most 1.3).
#include <benchmark/benchmark.h>

#include <chrono>

#include "engine/core/ByteArray.h"
#include "engine/script/BindingBuilder.h"
#include "engine/script/ScriptText.h"
#include "kernel/AutoStaticCodeRegister.h"

namespace {

struct Adder : engine::Object {
    double Add(double a, double b) { return a + b; }
};

constexpr int kCallsPerIteration = 1000;

void RegisterAdder(engine::ScriptEnv& env) {
    StaticBindings::AutoStaticCodeRegister::Register(env);
    env.AddLazyBindingLoader(engine::TypeOf<Adder>("Bench.Adder"),
                             [] { return engine::BindingBuilder<Adder>().Constructor(engine::Overloads<Adder()>()).Method("Add", &Adder::Add).Build(); });
}

JSValueRef RawAdd(JSContextRef ctx, JSObjectRef, JSObjectRef, size_t argc, const JSValueRef argv[], JSValueRef*) {
    double a = argc > 0 ? JSValueToNumber(ctx, argv[0], nullptr) : 0;
    double b = argc > 1 ? JSValueToNumber(ctx, argv[1], nullptr) : 0;
    return JSValueMakeNumber(ctx, a + b);
}

// Reports items per second; its inverse is the time per call.
void PerCall(benchmark::State& state, int callsPerIteration) {
    state.SetItemsProcessed(state.iterations() * callsPerIteration);
}

engine::ScriptFunctionRef Function(engine::ScriptEnv& env, const char* code) {
    return engine::ScriptFunctionRef(env.Link(), env.Evaluate(code, "bench").Value());
}

// A script loop calling add(s, 1) n times, in an environment of its own.
class AddLoop {
public:
    // A bound instance method.
    static constexpr const char* kBound = "var a = new (require('native').Bench.Adder)(); var add = (x, y) => a.Add(x, y);";
    // The raw callback, made with the C API's function-with-callback call.
    static constexpr const char* kRaw = nullptr;

    explicit AddLoop(const char* setup) : env_(nullptr, -1, &RegisterAdder) {
        if (setup) {
            env_.RunScript(setup, "bench");
        } else {
            JSContextRef ctx = env_.Context();
            engine::jsc::String name("rawAdd");
            JSObjectSetProperty(ctx, JSContextGetGlobalObject(ctx), name, JSObjectMakeFunctionWithCallback(ctx, name, &RawAdd),
                                kJSPropertyAttributeNone, nullptr);
            env_.RunScript("var add = (x, y) => rawAdd(x, y);", "bench");
        }
        run_ = engine::Delegate<double(int)>::FromScript(
            Function(env_, "(function (n) { let s = 0; for (let i = 0; i < n; ++i) s = add(s, 1); return s; })"));
    }
    double Run(int n) const { return run_(n); }

private:
    engine::ScriptEnv env_;
    engine::Delegate<double(int)> run_;
};

void BM_BoundInstanceMethod(benchmark::State& state) {
    AddLoop loop(AddLoop::kBound);
    for (auto _ : state) benchmark::DoNotOptimize(loop.Run(kCallsPerIteration));
    PerCall(state, kCallsPerIteration);
}
BENCHMARK(BM_BoundInstanceMethod);

void BM_RawCApiCallbackLoop(benchmark::State& state) {
    AddLoop loop(AddLoop::kRaw);
    for (auto _ : state) benchmark::DoNotOptimize(loop.Run(kCallsPerIteration));
    PerCall(state, kCallsPerIteration);
}
BENCHMARK(BM_RawCApiCallbackLoop);

// Both loops in turns, the order swapped every iteration; the time shown is the pair's.
void BM_BoundVsRawInterleaved(benchmark::State& state) {
    AddLoop bound(AddLoop::kBound);
    AddLoop raw(AddLoop::kRaw);
    using Clock = std::chrono::steady_clock;
    Clock::duration boundTime{}, rawTime{};
    auto timed = [](const AddLoop& loop, Clock::duration& total) {
        auto start = Clock::now();
        benchmark::DoNotOptimize(loop.Run(kCallsPerIteration));
        total += Clock::now() - start;
    };
    bool boundFirst = true;
    for (auto _ : state) {
        if (boundFirst) {
            timed(bound, boundTime);
            timed(raw, rawTime);
        } else {
            timed(raw, rawTime);
            timed(bound, boundTime);
        }
        boundFirst = !boundFirst;
    }
    double calls = static_cast<double>(state.iterations()) * kCallsPerIteration;
    state.counters["bound_ns"] = std::chrono::duration<double, std::nano>(boundTime).count() / calls;
    state.counters["raw_ns"] = std::chrono::duration<double, std::nano>(rawTime).count() / calls;
    state.counters["ratio"] = std::chrono::duration<double>(boundTime).count() / std::chrono::duration<double>(rawTime).count();
}
BENCHMARK(BM_BoundVsRawInterleaved);

void BM_ScriptFunctionFloat(benchmark::State& state) {
    engine::ScriptEnv env(nullptr, -1, &RegisterAdder);
    auto f = engine::Delegate<void(float)>::FromScript(Function(env, "(function (x) { globalThis.last = x; })"));
    float x = 0;
    for (auto _ : state) f(x += 1);
    PerCall(state, 1);
}
BENCHMARK(BM_ScriptFunctionFloat);

void BM_ScriptFunctionIntNativeByteArray(benchmark::State& state) {
    engine::ScriptEnv env(nullptr, -1, &RegisterAdder);
    auto f = engine::Delegate<void(int, engine::ByteArrayPtr)>::FromScript(
        Function(env, "(function (n, bytes) { globalThis.last = n; globalThis.bytes = bytes; })"));
    auto bytes = engine::ByteArray::Make(64);
    int n = 0;
    for (auto _ : state) f(++n, bytes);
    PerCall(state, 1);
}
BENCHMARK(BM_ScriptFunctionIntNativeByteArray);

void BM_ScriptFunctionIntByteCopy(benchmark::State& state) {
    engine::ScriptEnv env(nullptr, -1, &RegisterAdder);
    auto f = engine::Delegate<void(int, std::vector<uint8_t>)>::FromScript(
        Function(env, "(function (n, bytes) { globalThis.last = n + bytes.length; })"));
    std::vector<uint8_t> bytes(64, 7);
    int n = 0;
    for (auto _ : state) f(++n, bytes);
    PerCall(state, 1);
    // Released buffers wait for the frame step.
    env.RunFrame();
}
BENCHMARK(BM_ScriptFunctionIntByteCopy);

}  // namespace
