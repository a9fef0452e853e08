// A 100-bundle hot update from the in-process HTTP server over loopback, driven at 60 frames
// per second the way the runner drives it (sleep to the frame boundary, then one tick-list pass),
// against libcurl's multi interface fetching the same files 6 at a time in-process and writing
// each one durably (temporary file, fsync, rename). Reports the whole update time, the longest
// frame, the floor of the batches (one frame per batch of 6) and the ratios to it and to curl.
#include <benchmark/benchmark.h>
#include <curl/curl.h>
#include <fcntl.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/scene/Player.h"
#include "engine/text/Md5.h"
#include "kernel/tick/TickRunner.h"
#include "resources/GLoaderQueue.h"
#include "tests/support/HttpTestServer.h"
#include "update/GFileManager.h"
#include "update/ResourcePathSource.h"

namespace {

constexpr int kBundles = 100;
constexpr size_t kBundleSize = 128 * 1024;
constexpr int kBatch = 6;
constexpr double kFrame = 1.0 / 60;

using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

// Index i ties the parts together: lines[i] describes the file that urls[i] serves. The bodies are
// built once and served to both halves, so these compare the same bytes.
struct Fixture {
    qmtest::HttpTestServer server;
    std::vector<std::string> lines;  // the server's catalogue lines
    std::vector<std::string> urls;
    fs::path root = fs::temp_directory_path() / ("qm_hot_update_bench_" + std::to_string(::getpid()));

    Fixture() {
        for (int i = 0; i < kBundles; ++i) {
            std::string body(kBundleSize, static_cast<char>('a' + i % 26));
            // The fill letter repeats every 26 bundles, so bundles 0 and 26 would be identical
            // without this number. Replacing 8 characters with 8 digits makes each body and its
            // MD5 distinct and leaves the size unchanged.
            body.replace(0, 8, std::to_string(10000000 + i));
            const std::string file = std::string("b").append(std::to_string(i)) + "_" + engine::text::Md5Hex(body).substr(0, 8) + ".ab";
            lines.push_back(std::string("b").append(std::to_string(i)) + ".ab|" + file + "|" + std::to_string(body.size()) + "|" + engine::text::Md5Hex(body) +
                            "|3|t|0");
            // The path must stay equal to the base address that RunUpdate passes plus the file
            // name, or the update would request files the server has no route for.
            server.Route("/Android/release/1.0/" + file, qmtest::Response::Status(200, body));
            urls.push_back(server.Url("/Android/release/1.0/" + file));
        }
    }
    ~Fixture() { fs::remove_all(root); }

    // Deletes what the previous run stored before pointing the app at the same folders again, so
    // each update has to download all the bundles. The persistent folder is created last because
    // the deletion takes the whole root away.
    void FreshWorld() {
        engine::Player::Get().Reset();
        fs::remove_all(root);
        auto& app = engine::App();
        app.platform = engine::RuntimePlatform::Android;
        app.persistentDataPath = (root / "persistent").string();
        app.streamingAssetsPath = (root / "package").string();
        // Declares the catalogue's hash to be an MD5, which agrees with the Md5Hex value the
        // fixture writes into each line.
        Rare::ResourcePathSource::Get().bundleHashIsMd5 = [] { return true; };
        TickRunner::GetInstance()->Init();
        fs::create_directories(root / "persistent" / "quillmoor");
    }
};

struct UpdateRun {
    double wholeSeconds = 0;
    double longestFrameSeconds = 0;
    double longestFrameCpuSeconds = 0;  // of the main thread in that frame: the rest is waiting
};

// Covers the calling thread only, so just the difference between two readings on one thread is
// meaningful. Time spent asleep or on other threads does not count.
double ThreadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

UpdateRun RunUpdate(Fixture& f) {
    f.FreshWorld();
    auto manager = std::make_shared<Rare::GFileManager>();
    std::vector<Rare::GFileBundleInfoPtr> records;
    for (const auto& line : f.lines) {
        auto r = std::make_shared<Rare::GFileBundleInfo>();
        r->Parse(line);
        records.push_back(r);
    }
    bool done = false;
    int arrived = 0;
    UpdateRun run;
    const auto start = Clock::now();
    // Boundaries are counted from the start, not from the end of the last tick, so one slow frame
    // does not shift the later ones. If the tick at 16.7 ms takes 40 ms, the boundaries at 33.3
    // and 50 ms have passed and their ticks run at once; the one at 66.7 ms is waited for again.
    auto next = start;
    const auto frame = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(kFrame));
    float gameTime = 0;
    auto tick = [&] {
        const double cpu0 = ThreadCpuSeconds();
        const auto t0 = Clock::now();
        // Game time advances by exactly one frame per tick, however long the tick really took.
        engine::GameClock().SetTime(gameTime += static_cast<float>(kFrame));
        TickRunner::GetInstance()->Update();
        const double d = std::chrono::duration<double>(Clock::now() - t0).count();
        if (d > run.longestFrameSeconds) {
            run.longestFrameSeconds = d;
            run.longestFrameCpuSeconds = ThreadCpuSeconds() - cpu0;
        }
    };
    // The call itself runs inside a frame, as the boot panel's does.
    {
        const auto t0 = Clock::now();
        // The callback writes to locals by reference, and the loop below keeps this function alive
        // until it has set done.
        manager->DownloadFilesByBundleInfo({f.server.Url("/Android/release/1.0")}, records, nullptr,
                                           [&](std::shared_ptr<GLoaderQueue> q) {
                                               arrived = q->GetCurrentLoadedCount();
                                               done = true;
                                           });
        // Seeds the maximum with the starting call, so a later tick replaces it only if it takes
        // longer.
        run.longestFrameSeconds = std::chrono::duration<double>(Clock::now() - t0).count();
    }
    while (!done) {
        next += frame;
        std::this_thread::sleep_until(next);
        tick();
        // Turns an update that never calls back into an exception instead of an endless loop.
        if (Clock::now() - start > std::chrono::seconds(60)) throw std::runtime_error("the update did not end");
    }
    run.wholeSeconds = std::chrono::duration<double>(Clock::now() - start).count();
    if (arrived != kBundles) throw std::runtime_error("the update lost bundles: " + std::to_string(arrived));
    TickRunner::GetInstance()->Init();
    return run;
}

// libcurl may call this many times for one transfer, so it appends. Returning any number other
// than the bytes offered would make libcurl abort the transfer.
size_t Collect(char* data, size_t size, size_t count, void* out) {
    static_cast<std::string*>(out)->append(data, size * count);
    return size * count;
}

void WriteDurably(const std::string& path, const std::string& bytes) {
    const std::string tmp = path + ".part";
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    // The chain stops at the first failure, and a short write counts as one. The fsync has to come
    // before the rename, so that the final name never refers to a file whose bytes may not have
    // reached the disk.
    if (fd < 0 || ::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()) || ::fsync(fd) != 0 || ::close(fd) != 0 ||
        ::rename(tmp.c_str(), path.c_str()) != 0)
        throw std::runtime_error("curl half: cannot write " + path);
}

// Every file fetched with at most 6 transfers running, each written durably as it completes.
double RunCurl(Fixture& f) {
    const fs::path folder = f.root / "curl";
    fs::remove_all(folder);
    fs::create_directories(folder);
    const auto start = Clock::now();
    CURLM* multi = curl_multi_init();
    // Sized once before any transfer starts, because each handle holds the address of its element
    // and growing the vector would move them.
    std::vector<std::string> bodies(f.urls.size());
    size_t started = 0, finished = 0;
    auto add = [&](size_t i) {
        CURL* easy = curl_easy_init();
        curl_easy_setopt(easy, CURLOPT_URL, f.urls[i].c_str());
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, Collect);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, &bodies[i]);
        // Stores the index itself in the pointer, not an address. It is cast back when the
        // transfer ends and never dereferenced, so index 0 becoming a null pointer does no harm.
        curl_easy_setopt(easy, CURLOPT_PRIVATE, reinterpret_cast<void*>(i));
        curl_multi_add_handle(multi, easy);
    };
    while (started < f.urls.size() && started < kBatch) add(started++);
    // Performing does not block, so each round moves the transfers on, collects those that ended,
    // and only then waits for activity.
    while (finished < f.urls.size()) {
        int running = 0;
        curl_multi_perform(multi, &running);
        int left = 0;
        while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
            if (msg->msg != CURLMSG_DONE) continue;
            void* priv = nullptr;
            curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &priv);
            const size_t i = reinterpret_cast<size_t>(priv);
            if (msg->data.result != CURLE_OK || bodies[i].size() != kBundleSize) throw std::runtime_error("curl half: a transfer failed");
            curl_multi_remove_handle(multi, msg->easy_handle);
            curl_easy_cleanup(msg->easy_handle);
            // Runs on the thread that drives the transfers, so the time spent writing and syncing
            // is part of the curl figure.
            WriteDurably((folder / std::string("b").append(std::to_string(i)).append(".ab")).string(), bodies[i]);
            bodies[i].clear();
            ++finished;
            // Refills the slot just freed, which keeps up to 6 transfers running until no file is
            // left to start.
            if (started < f.urls.size()) add(started++);
        }
        // Waits for socket activity for at most 100 ms. The condition skips the wait once the last
        // file is done, when it would only add idle time.
        if (finished < f.urls.size()) curl_multi_poll(multi, nullptr, 0, 100, nullptr);
    }
    curl_multi_cleanup(multi);
    return std::chrono::duration<double>(Clock::now() - start).count();
}

void BM_HotUpdateAt60FpsVsCurl(benchmark::State& state) {
    Fixture f;
    double whole = 0, longest = 0, longestCpu = 0, curl = 0;
    for (auto _ : state) {
        const UpdateRun run = RunUpdate(f);
        whole += run.wholeSeconds;
        // Keeps the worst frame of all runs together with that frame's CPU time, while the update
        // and curl times are averaged.
        if (run.longestFrameSeconds > longest) {
            longest = run.longestFrameSeconds;
            longestCpu = run.longestFrameCpuSeconds;
        }
        curl += RunCurl(f);
    }
    const double n = static_cast<double>(state.iterations());
    // The integer division rounds up to whole batches: (100 + 5) / 6 = 17, and 17 frames of 16.67
    // ms make a floor of about 283 ms.
    const double floor = ((kBundles + kBatch - 1) / kBatch) * kFrame;
    state.counters["whole_ms"] = whole / n * 1000;
    state.counters["floor_ms"] = floor * 1000;
    state.counters["whole_per_floor"] = whole / n / floor;
    state.counters["curl_ms"] = curl / n * 1000;
    state.counters["whole_per_curl"] = whole / curl;
    state.counters["longest_frame_ms"] = longest * 1000;
    state.counters["longest_frame_cpu_ms"] = longestCpu * 1000;
    state.counters["longest_frame_per_budget"] = longest / kFrame;
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * kBundles * static_cast<int64_t>(kBundleSize));
}

// Real time is needed because the main thread sleeps between frames, and CPU time would leave that
// out. The fixed 5 iterations bound the length of a benchmark whose single pass takes at least
// many frames.
BENCHMARK(BM_HotUpdateAt60FpsVsCurl)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

}  // namespace
