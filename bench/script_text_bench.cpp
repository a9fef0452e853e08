// Reading script strings into native UTF-8: our conversion from the string's UTF-16 units
// against the script engine's own UTF-8 copy, which is the baseline (it is what a text crossing
// cost before, and it cuts texts at a lone surrogate, so it is only a speed reference).
// Texts: short and long ASCII, and mixed Chinese and ASCII. Compare the pairs of the same text.
#include <benchmark/benchmark.h>

#include <JavaScriptCore/JavaScript.h>

#include <chrono>
#include <string>

#include "engine/script/ScriptText.h"

namespace {

std::string Text(int kind) {
    switch (kind) {
        case 0: return "OnMouseDown";
        case 1: {
            std::string s;
            while (s.size() < 4096) s += "the quick brown fox jumps over the lazy dog ";
            return s;
        }
        default: {
            std::string s;
            while (s.size() < 4096) s += "\xE4\xB8\xAD\xE6\x96\x87 text ";
            return s;
        }
    }
}

struct Fixture {
    explicit Fixture(int kind) : ctx(JSGlobalContextCreate(nullptr)), text(Text(kind)) {
        engine::jsc::String s(text);
        value = JSValueMakeString(ctx, s);
        JSValueProtect(ctx, value);
    }
    ~Fixture() {
        JSValueUnprotect(ctx, value);
        JSGlobalContextRelease(ctx);
    }
    JSGlobalContextRef ctx;
    std::string text;
    JSValueRef value;
};

std::string Ours(const Fixture& f) { return engine::jsc::ArgumentText(f.ctx, f.value); }

std::string EngineUtf8(const Fixture& f) {
    JSStringRef s = JSValueToStringCopy(f.ctx, f.value, nullptr);
    size_t cap = JSStringGetMaximumUTF8CStringSize(s);
    std::string out(cap, '\0');
    out.resize(JSStringGetUTF8CString(s, out.data(), cap) - 1);
    JSStringRelease(s);
    return out;
}

// Interleaved blocks of both conversions; reports the nanoseconds of each and ours / baseline.
void TextCrossing(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    constexpr int kBlock = 64;
    Fixture f(static_cast<int>(state.range(0)));
    Clock::duration ours{}, base{};
    for (auto _ : state) {
        auto t0 = Clock::now();
        for (int i = 0; i < kBlock; ++i) benchmark::DoNotOptimize(Ours(f));
        auto t1 = Clock::now();
        for (int i = 0; i < kBlock; ++i) benchmark::DoNotOptimize(EngineUtf8(f));
        auto t2 = Clock::now();
        ours += t1 - t0;
        base += t2 - t1;
    }
    const double calls = static_cast<double>(state.iterations()) * kBlock;
    const double oursNs = std::chrono::duration<double, std::nano>(ours).count() / calls;
    const double baseNs = std::chrono::duration<double, std::nano>(base).count() / calls;
    state.counters["ours_ns"] = oursNs;
    state.counters["baseline_ns"] = baseNs;
    state.counters["ratio"] = oursNs / baseNs;
    state.SetLabel(state.range(0) == 0 ? "11 ASCII" : state.range(0) == 1 ? "4 KiB ASCII" : "4 KiB mixed");
}

}  // namespace

BENCHMARK(TextCrossing)->Arg(0)->Arg(1)->Arg(2);
