// 60 files of 256 KiB from the in-process HTTP server, fetched through GLoaderQueue (batches
// of 6) and through a plain libcurl multi loop in the same process that keeps 6 transfers
// running, in one run. The queue runs twice: frames as fast as the network allows, and frames
// paced at 60 per second as on a phone, where each finished batch waits for the next frame's
// tick before the next one starts. Reports the wall times and their ratios to the curl loop.
#include <benchmark/benchmark.h>
#include <curl/curl.h>

#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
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

// framePeriod zero: a frame as soon as the network has news or 1 ms passed.
double QueueRun(const std::vector<std::string>& urls, Clock::duration framePeriod) {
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
    auto nextFrame = Clock::now() + framePeriod;
    while (!done) {
        if (framePeriod == Clock::duration::zero()) {
            engine::http::HttpClient::Get().Wait(1);
            t += 0.001f;
        } else {
            // The network is served until the frame is due, as the runner does between frames.
            auto& http = engine::http::HttpClient::Get();
            for (auto now = Clock::now(); now < nextFrame; now = Clock::now()) {
                if (http.activeCount() == 0) {
                    std::this_thread::sleep_until(nextFrame);
                    break;
                }
                http.Wait(static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(nextFrame - now).count()));
            }
            nextFrame += framePeriod;
            t += std::chrono::duration<float>(framePeriod).count();
        }
        engine::GameClock().SetTime(t);
        TickRunner::GetInstance()->Update();
    }
    if (completed != kFiles) throw std::runtime_error("the queue lost downloads");
    return std::chrono::duration<double>(Clock::now() - start).count();
}

struct MultiCleanup {
    void operator()(CURLM* m) const { curl_multi_cleanup(m); }
};
struct EasyCleanup {
    void operator()(CURL* e) const { curl_easy_cleanup(e); }
};
using Easy = std::unique_ptr<CURL, EasyCleanup>;

size_t CountBytes(char*, size_t size, size_t count, void* total) {
    *static_cast<size_t*>(total) += size * count;
    return size * count;
}

// The same downloads the plain way: one multi handle, a new transfer as soon as one ends.
double CurlMultiRun(const std::vector<std::string>& urls) {
    constexpr size_t kAtATime = 6;
    auto start = Clock::now();
    std::unique_ptr<CURLM, MultiCleanup> multi(curl_multi_init());
    std::vector<Easy> running;
    std::vector<size_t> received(urls.size(), 0);
    size_t next = 0, finished = 0;
    auto startNext = [&] {
        Easy easy(curl_easy_init());
        curl_easy_setopt(easy.get(), CURLOPT_URL, urls[next].c_str());
        curl_easy_setopt(easy.get(), CURLOPT_FAILONERROR, 1L);
        curl_easy_setopt(easy.get(), CURLOPT_WRITEFUNCTION, CountBytes);
        curl_easy_setopt(easy.get(), CURLOPT_WRITEDATA, &received[next]);
        curl_multi_add_handle(multi.get(), easy.get());
        running.push_back(std::move(easy));
        ++next;
    };
    while (next < urls.size() && next < kAtATime) startNext();
    while (finished < urls.size()) {
        int active = 0;
        curl_multi_perform(multi.get(), &active);
        int left = 0;
        while (CURLMsg* m = curl_multi_info_read(multi.get(), &left)) {
            if (m->msg != CURLMSG_DONE) continue;
            if (m->data.result != CURLE_OK) throw std::runtime_error(curl_easy_strerror(m->data.result));
            curl_multi_remove_handle(multi.get(), m->easy_handle);
            std::erase_if(running, [&](const Easy& e) { return e.get() == m->easy_handle; });
            ++finished;
            if (next < urls.size()) startNext();
        }
        if (finished < urls.size()) curl_multi_poll(multi.get(), nullptr, 0, 100, nullptr);
    }
    for (size_t got : received)
        if (got != kFileSize) throw std::runtime_error("curl lost bytes");
    return std::chrono::duration<double>(Clock::now() - start).count();
}

void BM_LoaderQueueVsCurlMulti(benchmark::State& state) {
    qmtest::HttpTestServer server;
    std::vector<std::string> urls;
    for (int i = 0; i < kFiles; ++i) {
        std::string path = "/file" + std::to_string(i) + ".bin";
        server.Route(path, qmtest::Response::Status(200, std::string(kFileSize, static_cast<char>('a' + i % 26))));
        urls.push_back(server.Url(path));
    }
    TickRunner::GetInstance()->Init();
    const auto frameAt60 = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / 60));
    double queueTotal = 0, paced = 0, curlTotal = 0;
    for (auto _ : state) {
        queueTotal += QueueRun(urls, Clock::duration::zero());
        paced += QueueRun(urls, frameAt60);
        curlTotal += CurlMultiRun(urls);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["queue_ms"] = queueTotal / n * 1000;
    state.counters["queue_60fps_ms"] = paced / n * 1000;
    state.counters["curl_multi_ms"] = curlTotal / n * 1000;
    state.counters["ratio"] = queueTotal / curlTotal;
    state.counters["ratio_60fps"] = paced / curlTotal;
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * kFiles * static_cast<int64_t>(kFileSize));
}

BENCHMARK(BM_LoaderQueueVsCurlMulti)->Unit(benchmark::kMillisecond)->Iterations(10)->UseRealTime();

}  // namespace
