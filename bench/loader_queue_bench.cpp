// 60 files of 256 KiB from the in-process HTTP server, fetched through GLoaderQueue (batches
// of 6) and through `curl --parallel --parallel-max 6` on the same URLs, in one run. Reports
// both wall times and their ratio (queue / curl); the curl half is skipped when no curl binary
// is on the PATH.
#include <benchmark/benchmark.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/http/HttpClient.h"
#include "kernel/tick/TickRunner.h"
#include "resources/GBinaryLoader.h"
#include "resources/GLoaderQueue.h"
#include "tests/support/HttpTestServer.h"

namespace {

constexpr int kFiles = 60;
constexpr size_t kFileSize = 256 * 1024;

using Clock = std::chrono::steady_clock;

double QueueRun(const std::vector<std::string>& urls) {
    auto start = Clock::now();
    auto queue = std::make_shared<GLoaderQueue>();
    bool done = false;
    int completed = 0;
    queue->OnLoadComplete = [&](std::shared_ptr<GLoaderQueue> q) {
        completed = q->GetCurrentLoadedCount();
        done = true;
    };
    for (auto& u : urls) {
        auto l = std::make_shared<GBinaryLoader>();
        l->SetUrl(u);
        queue->AddLoader(l);
    }
    queue->Load();
    float t = engine::GameClock().Time();
    while (!done) {
        engine::http::HttpClient::Get().Wait(1);
        engine::GameClock().SetTime(t += 0.001f);
        TickRunner::GetInstance()->Update();
    }
    if (completed != kFiles) throw std::runtime_error("the queue lost downloads");
    return std::chrono::duration<double>(Clock::now() - start).count();
}

bool HaveCurl() { return std::system("command -v curl >/dev/null 2>&1") == 0; }

double CurlRun(const std::vector<std::string>& urls) {
    std::string cmd = "curl -s --no-progress-meter --fail --parallel --parallel-max 6";
    for (auto& u : urls) cmd += " -o /dev/null " + u;
    auto start = Clock::now();
    int rc = std::system(cmd.c_str());
    double s = std::chrono::duration<double>(Clock::now() - start).count();
    if (rc != 0) throw std::runtime_error("curl failed");
    return s;
}

void BM_LoaderQueueVsCurl(benchmark::State& state) {
    qmtest::HttpTestServer server;
    std::vector<std::string> urls;
    for (int i = 0; i < kFiles; ++i) {
        std::string path = "/file" + std::to_string(i) + ".bin";
        server.Route(path, qmtest::Response::Status(200, std::string(kFileSize, static_cast<char>('a' + i % 26))));
        urls.push_back(server.Url(path));
    }
    TickRunner::GetInstance()->Init();
    const bool curl = HaveCurl();
    double queueTotal = 0, curlTotal = 0;
    for (auto _ : state) {
        queueTotal += QueueRun(urls);
        if (curl) curlTotal += CurlRun(urls);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["queue_ms"] = queueTotal / n * 1000;
    if (curl) {
        state.counters["curl_ms"] = curlTotal / n * 1000;
        state.counters["ratio"] = queueTotal / curlTotal;
    } else {
        state.SetLabel("no curl binary: queue half only");
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * kFiles * static_cast<int64_t>(kFileSize));
}

BENCHMARK(BM_LoaderQueueVsCurl)->Unit(benchmark::kMillisecond)->Iterations(10)->UseRealTime();

}  // namespace
