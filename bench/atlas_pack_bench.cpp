// Runtime atlas packing of 100 PNGs of 64 to 256 pixels, without the cache, to the completion
// event (frames stepped back to back), against stb_image decoding the same files in a loop.
// Both run in each iteration, so the ratio compares them under the same machine state. Also
// reported: occupancy (sprite pixels over atlas pixels), the longest frame's share of the
// packing (median over the runs), and a cache load against the fresh packing.
#include <benchmark/benchmark.h>

#include <stb/stb_image.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <random>

#include "engine/core/Files.h"
#include "engine/core/Runtime.h"
#include "engine/render/AtlasPacker.h"
#include "engine/scene/Destroy.h"
#include "engine/scene/Player.h"
#include "engine/scene/SceneObject.h"
#include "tests/support/TestPng.h"

namespace {

// A prefix and a number, built by appending: GCC 12 at -O3 misreads a literal put before a
// temporary string.
std::string Numbered(const char* prefix, int n) {
    std::string s = prefix;
    s += std::to_string(n);
    return s;
}

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

struct Images {
    fs::path dir;
    std::vector<std::string> files;
    double pixels = 0;
};

Images WriteImages() {
    Images im;
    im.dir = fs::temp_directory_path() / ("qm_atlas_bench_" + std::to_string(::getpid()));
    fs::remove_all(im.dir);
    std::mt19937 rng(42);
    std::uniform_int_distribution<int> side(64, 256);
    for (int i = 0; i < 100; ++i) {
        const int w = side(rng), h = side(rng);
        im.files.push_back((im.dir / "images" / (Numbered("i", i) + ".png")).string());
        qmtest::WritePng(im.files.back(), w, h, i);
        im.pixels += double(w) * h;
    }
    return im;
}

struct PackRun {
    Clock::duration total{}, longestFrame{};
    double atlasPixels = 0;
};

PackRun Pack(const std::vector<std::string>& files, bool useCache) {
    engine::Player::Get().Step(0.016f);
    auto packer = engine::SceneObject::Create("TexturePacker:bench")->AddComponent<engine::AtlasPacker>();
    packer->cacheName = "bench";
    packer->useCache = useCache;
    packer->AddTexturesToPack(files);
    PackRun run;
    auto start = Clock::now();
    packer->Process();
    while (packer->processing()) {
        auto a = Clock::now();
        engine::Player::Get().Step(0.016f);
        run.longestFrame = std::max(run.longestFrame, Clock::now() - a);
    }
    run.total = Clock::now() - start;
    for (const auto& t : packer->textures()) run.atlasPixels += double(t->width()) * t->height();
    packer->Dispose();
    engine::Destroy(packer->gameObject());
    return run;
}

Clock::duration DecodeAll(const std::vector<std::string>& files) {
    auto start = Clock::now();
    for (const auto& f : files) {
        auto bytes = engine::files::ReadBytes(f);
        int w = 0, h = 0, n = 0;
        stbi_uc* data = stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &n, 4);
        benchmark::DoNotOptimize(data);
        stbi_image_free(data);
    }
    return Clock::now() - start;
}

void BM_AtlasPackOverDecoding(benchmark::State& state) {
    engine::Player::Get().Reset();
    const Images im = WriteImages();
    engine::App().persistentDataPath = (im.dir / "persistent").string();
    Clock::duration packTime{}, decodeTime{};
    std::vector<double> longestShares;  // per run: the machine is shared, so the median
    double occupancy = 0;
    for (auto _ : state) {
        PackRun run = Pack(im.files, false);
        decodeTime += DecodeAll(im.files);
        packTime += run.total;
        longestShares.push_back(double(run.longestFrame.count()) / double(run.total.count()));
        occupancy = im.pixels / run.atlasPixels;
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["pack_ms"] = std::chrono::duration<double, std::milli>(packTime).count() / n;
    state.counters["decode_ms"] = std::chrono::duration<double, std::milli>(decodeTime).count() / n;
    state.counters["ratio"] = double(packTime.count()) / double(decodeTime.count());
    state.counters["occupancy"] = occupancy;
    std::sort(longestShares.begin(), longestShares.end());
    state.counters["longest_frame_share"] = longestShares[longestShares.size() / 2];
    engine::Player::Get().Reset();
    fs::remove_all(im.dir);
}
BENCHMARK(BM_AtlasPackOverDecoding)->Unit(benchmark::kMillisecond);

void BM_AtlasCacheLoadOverFreshPacking(benchmark::State& state) {
    engine::Player::Get().Reset();
    const Images im = WriteImages();
    engine::App().persistentDataPath = (im.dir / "persistent").string();
    Pack(im.files, true);  // writes the cache
    Clock::duration loadTime{}, freshTime{};
    for (auto _ : state) {
        loadTime += Pack(im.files, true).total;
        freshTime += Pack(im.files, false).total;
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["cache_ms"] = std::chrono::duration<double, std::milli>(loadTime).count() / n;
    state.counters["fresh_ms"] = std::chrono::duration<double, std::milli>(freshTime).count() / n;
    state.counters["ratio"] = double(loadTime.count()) / double(freshTime.count());
    engine::Player::Get().Reset();
    fs::remove_all(im.dir);
}
BENCHMARK(BM_AtlasCacheLoadOverFreshPacking)->Unit(benchmark::kMillisecond);

}  // namespace
