// The platform services' two hot paths, each against its baseline in the same run:
// - 100,000 main-thread log messages forwarded by the publisher facade to a script callback,
//   against 100,000 direct C++ calls of that script function, in thread processor time
//   (goal: ratio at most 1.25);
// - 100,000 interaction events posted from a worker thread and run by the main thread's
//   per-frame pump, against a plain mutex-guarded vector swapped once a frame (goal: at most 1.5).
#include <JavaScriptCore/JavaScript.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/MainThreadHandOff.h"
#include "engine/script/Delegate.h"
#include "engine/script/ScriptCall.h"
#include "engine/script/ScriptText.h"
#include "platform/CorvidaSDK.h"
#include "tests/support/ScriptHarness.h"

namespace {

constexpr int kMessages = 100000;
using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point since) { return std::chrono::duration<double>(Clock::now() - since).count(); }

// This thread's processor time: both halves of a single-threaded comparison run on one thread,
// and the shared machine's other loads stay out of it.
double ThreadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

void BM_LogForwardingVsDirectCalls(benchmark::State& state) {
    qmtest::ScriptHarness h;
    h.Run("globalThis.n = 0; globalThis.back = (condition, trace, type) => { n += type; };");
    JSContextRef ctx = h.Env().Context();
    JSValueRef fn = JSObjectGetProperty(ctx, JSContextGetGlobalObject(ctx), engine::jsc::String("back"), nullptr);
    auto back = CorvidaSDK::ExceptionBack::FromScript(engine::ScriptFunctionRef(h.Env().Link(), fn));
    auto sdk = std::make_shared<CorvidaSDK>();
    sdk->SetExceptionBack(back);
    sdk->Init();
    const std::string message = "a log line of ordinary length, as the shell writes them";
    double forwarded = 0, direct = 0;
    auto runForwarded = [&] {
        const double start = ThreadSeconds();
        for (int i = 0; i < kMessages; ++i) engine::log::Info(message);
        forwarded += ThreadSeconds() - start;
    };
    auto runDirect = [&] {
        const double start = ThreadSeconds();
        for (int i = 0; i < kMessages; ++i) back(message, std::string(), CorvidaSDK::kLogInformation);
        direct += ThreadSeconds() - start;
    };
    bool forwardedFirst = true;
    for (auto _ : state) {
        // Alternate which half runs first, so that neither always meets the other's garbage.
        if (forwardedFirst) runForwarded(), runDirect();
        else runDirect(), runForwarded();
        forwardedFirst = !forwardedFirst;
    }
    sdk->Clear();
    const double n = static_cast<double>(state.iterations());
    state.counters["forwarded_ms"] = forwarded / n * 1000;
    state.counters["direct_ms"] = direct / n * 1000;
    state.counters["ratio"] = forwarded / direct;
}
BENCHMARK(BM_LogForwardingVsDirectCalls)->Unit(benchmark::kMillisecond)->Iterations(10)->UseRealTime();

// The baseline: one mutex, one vector, swapped out by the consumer.
class SwappedVector {
public:
    void Post(std::function<void()> f) {
        std::lock_guard lock(mutex_);
        pending_.push_back(std::move(f));
    }
    void Pump() {
        std::vector<std::function<void()>> events;
        {
            std::lock_guard lock(mutex_);
            events.swap(pending_);
        }
        for (auto& e : events) e();
    }

private:
    std::mutex mutex_;
    std::vector<std::function<void()>> pending_;
};

// A worker posts kMessages events shaped like the bridge's (a shared target and a small
// closure); the main thread pumps, as once a frame, until all ran.
template <class Queue>
double RunEvents(Queue& queue) {
    auto ran = std::make_shared<int64_t>(0);  // touched by the events, on the main thread only
    const auto start = Clock::now();
    std::thread worker([&queue, ran] {
        for (int i = 0; i < kMessages; ++i) queue.Post([ran, code = int32_t(i)] { *ran += code >= 0; });
    });
    while (*ran < kMessages) {
        queue.Pump();
        std::this_thread::yield();
    }
    worker.join();
    return Seconds(start);
}

void BM_HandOffVsSwappedVector(benchmark::State& state) {
    auto handOff = engine::MainThreadHandOff::Create();
    SwappedVector plain;
    double pumped = 0, swapped = 0;
    for (auto _ : state) {
        pumped += RunEvents(*handOff);
        swapped += RunEvents(plain);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["handoff_ms"] = pumped / n * 1000;
    state.counters["plain_ms"] = swapped / n * 1000;
    state.counters["ratio"] = pumped / swapped;
}
BENCHMARK(BM_HandOffVsSwappedVector)->Unit(benchmark::kMillisecond)->Iterations(10)->UseRealTime();

}  // namespace
