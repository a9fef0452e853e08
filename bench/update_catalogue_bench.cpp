// The catalogue's hot paths at start-up: parsing lines, loading the data folder's catalogue and
// writing it back, for catalogues of 1,000 and 10,000 records.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "common/Util.h"
#include "engine/core/Files.h"
#include "engine/core/Runtime.h"
#include "kernel/tick/TickRunner.h"
#include "update/GFileManager.h"

namespace {

// Builds n catalogue lines of seven fields split by "|". For i = 21 the line starts
// "bundle_21.ab|bundle_21_9e1c4f2a.ab|2069" and ends "group1|1", from 2048 + 21, 21 % 20 and 21 %
// 2.
std::string CatalogueText(int n) {
    std::string text;
    for (int i = 0; i < n; ++i)
        text += "bundle_" + std::to_string(i) + ".ab|bundle_" + std::to_string(i) + "_9e1c4f2a.ab|" + std::to_string(2048 + i) +
                "|9e1c4f2a9e1c4f2a9e1c4f2a9e1c4f2a|2|group" + std::to_string(i % 20) + "|" + std::to_string(i % 2) + "\n";
    return text;
}

// A data folder in the temp directory holding a catalogue of n records, removed again when the
// benchmark function returns.
struct World {
    std::filesystem::path root = std::filesystem::temp_directory_path() / "qm_update_bench";
    World(int n) {
        engine::Runtime::Get().Reset();
        engine::App().platform = engine::RuntimePlatform::Android;
        // Set before DataPath() is asked for below, because the data folder lies under this path.
        engine::App().persistentDataPath = root.string();
        TickRunner::GetInstance()->Init();
        engine::files::CreateDirectory(DOVoruruvod::Util::DataPath());
        engine::files::WriteText(DOVoruruvod::Util::DataPath() + "bundleFiles.txt", CatalogueText(n));
    }
    ~World() {
        // The error_code form reports a failed removal through ec instead of throwing out of the
        // destructor.
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }
};

// Parses one fixed line into a fresh record per iteration; handing a field to DoNotOptimize keeps
// the parse from being dropped as unused.
void BM_ParseLine(benchmark::State& state) {
    const std::string line = "bundle_1.ab|bundle_1_9e1c4f2a.ab|2049|9e1c4f2a9e1c4f2a9e1c4f2a9e1c4f2a|2|group1|1";
    for (auto _ : state) {
        Rare::GFileBundleInfo r;
        r.Parse(line);
        benchmark::DoNotOptimize(r.byteSize);
    }
}
BENCHMARK(BM_ParseLine);

void BM_LoadBundlesInfo(benchmark::State& state) {
    World world(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        // A new manager per iteration, so a load never starts with records left by the previous
        // one.
        auto m = std::make_shared<Rare::GFileManager>();
        m->LoadBundlesInfo();
        benchmark::DoNotOptimize(m->GetStorageBundlesInfo()->Count());
        // Taking the manager off the tick runner is housekeeping, so the clock stands still for
        // it.
        state.PauseTiming();
        TickRunner::GetInstance()->RemoveTicker(m);
        TickRunner::GetInstance()->Update();  // drops the emptied entry
        state.ResumeTiming();
    }
    // Counts records, not loads, so the reported rate compares across both catalogue sizes.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_LoadBundlesInfo)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_WriteStorageCatalogue(benchmark::State& state) {
    World world(static_cast<int>(state.range(0)));
    auto m = std::make_shared<Rare::GFileManager>();
    // Loaded once outside the loop, which leaves only the writing in the measured time.
    m->LoadBundlesInfo();
    for (auto _ : state) m->WriteStorageBundlesInfoToFilesTxt();
    TickRunner::GetInstance()->RemoveTicker(m);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_WriteStorageCatalogue)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// Sums one tag over 10,000 records; i % 20 gives "group7" to 500 of them (7, 27, up to 9987).
void BM_GetSizeByTags(benchmark::State& state) {
    World world(10000);
    auto m = std::make_shared<Rare::GFileManager>();
    m->LoadBundlesInfo();
    for (auto _ : state) benchmark::DoNotOptimize(m->GetSizeByTags("group7"));
    TickRunner::GetInstance()->RemoveTicker(m);
}
BENCHMARK(BM_GetSizeByTags)->Unit(benchmark::kMicrosecond);

}  // namespace
