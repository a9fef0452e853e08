// Crossing costs of the binding layer: a bound instance method (two numbers in, one out) next
// to a raw C-API callback doing the same work, and native calls of script functions.
#include <benchmark/benchmark.h>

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

void CallLoop(benchmark::State& state, const char* setup) {
    engine::ScriptEnv env(nullptr, -1, &RegisterAdder);
    env.RunScript(setup, "bench");
    auto loop = Function(env, "(function (n) { let s = 0; for (let i = 0; i < n; ++i) s = add(s, 1); return s; })");
    engine::Delegate<double(int)> run = engine::Delegate<double(int)>::FromScript(loop);
    for (auto _ : state) benchmark::DoNotOptimize(run(kCallsPerIteration));
    PerCall(state, kCallsPerIteration);
}

void BM_BoundInstanceMethod(benchmark::State& state) {
    CallLoop(state, "var a = new (require('native').Bench.Adder)(); var add = (x, y) => a.Add(x, y);");
}
BENCHMARK(BM_BoundInstanceMethod);

void BM_RawCApiCallbackLoop(benchmark::State& state) {
    engine::ScriptEnv env(nullptr, -1, &RegisterAdder);
    JSContextRef ctx = env.Context();
    engine::jsc::String name("rawAdd");
    JSObjectSetProperty(ctx, JSContextGetGlobalObject(ctx), name, JSObjectMakeFunctionWithCallback(ctx, name, &RawAdd),
                        kJSPropertyAttributeNone, nullptr);
    env.RunScript("var add = (x, y) => rawAdd(x, y);", "bench");
    auto loop = Function(env, "(function (n) { let s = 0; for (let i = 0; i < n; ++i) s = add(s, 1); return s; })");
    auto run = engine::Delegate<double(int)>::FromScript(loop);
    for (auto _ : state) benchmark::DoNotOptimize(run(kCallsPerIteration));
    PerCall(state, kCallsPerIteration);
}
BENCHMARK(BM_RawCApiCallbackLoop);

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
