// Loading 200 bundles, each depending on 3 of 20 shared bundles, from local files through the
// resource manager's asynchronous requests to the last callback, against opening the same
// files directly in a loop.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "common/Util.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/PackageBuilder.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/scene/Player.h"
#include "engine/scene/SceneObject.h"
#include "kernel/tick/TickRunner.h"
#include "resources/GResManager.h"
#include "update/GFileManager.h"

namespace {

// Times loading through the resource manager against bare file opening, on a throwaway package
// that both benchmarks share. Pack builds that package on first use. SetUpWorld then points the
// global runtime paths at it, fills the bundle catalogue and hands back a manager component, whose
// requests finish as the benchmark loop turns the tick runner and the player. The direct benchmark
// needs none of that world, just the list of file paths.
constexpr int kShared = 20;
constexpr int kBundles = 200;

std::string SharedName(int i) { return "shared" + std::to_string(i); }
std::string BundleName(int i) { return "item" + std::to_string(i); }

// A packed package of the graph, made once per process.
struct Package {
    // The process id in the name keeps benchmarks running at the same time out of each other's
    // folders.
    std::filesystem::path root;
    std::string bundles;
    std::vector<std::string> files;

    // Writes a source tree with one small text asset per bundle, packs it, then lists the packed
    // files. The root is cleared first, since an earlier process with the same id may have left
    // one behind.
    Package() {
        root = std::filesystem::temp_directory_path() / ("qm_resmgr_bench_" + std::to_string(::getpid()));
        std::filesystem::remove_all(root);
        const auto src = root / "src";
        nlohmann::json graph = nlohmann::json::object();
        auto asset = [&](const std::string& bundle) {
            const auto dir = src / "bundles" / bundle / "A";
            std::filesystem::create_directories(dir);
            engine::files::WriteText((dir / (bundle + ".txt")).string(), bundle);
        };
        for (int i = 0; i < kShared; ++i) asset(SharedName(i));
        for (int i = 0; i < kBundles; ++i) {
            asset(BundleName(i));
            // The offsets 0, 7 and 13 stay distinct modulo 20, so no item names a shared bundle
            // twice: item15 depends on shared15, shared2 and shared8.
            graph[BundleName(i)]["dependencies"] = {SharedName(i % kShared), SharedName((i + 7) % kShared), SharedName((i + 13) % kShared)};
        }
        engine::files::WriteText((src / "bundles.json").string(), graph.dump());
        engine::files::WriteText((src / "app_config.json").string(), "{}");
        engine::files::WriteText((src / "buildversion.txt").string(), "1.0.0.0");
        engine::PackOptions options;
        options.source = src.string();
        options.output = (root / "package").string();
        engine::PackPackage(options);
        bundles = (root / "package" / "AssetBundles" / "Android").string() + "/";
        // Shared bundles come first, so the direct loop opens each dependency before the items
        // that need it.
        for (int i = 0; i < kShared; ++i) files.push_back(bundles + SharedName(i) + ".ab");
        for (int i = 0; i < kBundles; ++i) files.push_back(bundles + BundleName(i) + ".ab");
    }
    ~Package() {
        // With an error code remove_all reports failure instead of throwing, which must not happen
        // in a destructor.
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }
};

Package& Pack() {
    // Built on the first call and destroyed at normal process exit, which removes the folder.
    static Package p;
    return p;
}

// The world as the application has it: the package's catalogue and table, the manager on
// the boot object.
std::shared_ptr<GResManager> SetUpWorld() {
    auto& p = Pack();
    engine::Player::Get().Reset();
    auto& app = engine::App();
    app.platform = engine::RuntimePlatform::Android;
    app.streamingAssetsPath = (p.root / "package").string();
    app.persistentDataPath = (p.root / "persistent").string();
    // The data path must exist before the table is copied into it, and the app paths are set
    // before either step.
    engine::files::CreateDirectory(DOVoruruvod::Util::DataPath());
    engine::files::Copy(p.bundles + "bundles_table.txt", DOVoruruvod::Util::DataPath() + "bundles_table.txt");
    TickRunner::GetInstance()->Init();
    auto catalogue = std::make_shared<Rare::BundleInfoMap>();
    auto manager = Rare::GFileManager::GetInstance();
    manager->SetStorageBundlesInfo(catalogue);
    const std::string text = engine::files::ReadText(p.bundles + "bundleFiles.txt");
    // Splits the list at newlines. A last line without one ends at the text's size, so start moves
    // past the end and the loop stops: "a\nb" gives "a", then "b". Entries that parse to no name
    // are skipped.
    for (size_t start = 0, end; start < text.size(); start = end + 1) {
        end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        auto info = std::make_shared<Rare::GFileBundleInfo>();
        info->Parse(text.substr(start, end - start));
        if (info->name) manager->UpdateStorageBundleInfo(info);
    }
    return engine::SceneObject::Create("Boot")->AddComponent<GResManager>();
}

void BM_ResourceManagerAsync(benchmark::State& state) {
    auto resources = SetUpWorld();
    int64_t frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        resources->Init();  // releases the previous round's bundles
        state.ResumeTiming();
        int done = 0;
        // The callbacks hold a reference to done, which lives for one iteration; the loop below
        // leaves only once all 200 have run.
        for (int i = 0; i < kBundles; ++i) resources->LoadAssetBundleAsync(BundleName(i), [&done] { ++done; });
        while (done < kBundles) {
            // Each pass is one application frame: first the tick runner, then the player with a 16
            // ms step.
            TickRunner::GetInstance()->Update();
            engine::Player::Get().Step(0.016f);
            ++frames;
        }
    }
    // Divides the total by the iterations, giving the frames one round needs.
    state.counters["frames"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
    // Only the 200 items are requested; the 20 shared bundles are counted because the items depend
    // on them.
    state.counters["bundles"] = kBundles + kShared;
    // Releases the last round's bundles, which no later iteration would do, before the player is
    // reset.
    resources->Init();
    engine::Player::Get().Reset();
}

void BM_OpenFilesDirectly(benchmark::State& state) {
    auto& p = Pack();
    for (auto _ : state) {
        std::vector<std::shared_ptr<engine::AssetBundle>> open;
        // Reserving up front saves the timed loop from regrowing the vector.
        open.reserve(p.files.size());
        for (const auto& f : p.files) open.push_back(engine::AssetBundle::LoadFromFile(f));
        benchmark::DoNotOptimize(open.data());
        // The unload calls are left out of the time, so the figure is mainly the cost of opening.
        state.PauseTiming();
        for (auto& b : open) b->Unload(false);
        state.ResumeTiming();
    }
    state.counters["bundles"] = static_cast<double>(p.files.size());
}

}  // namespace

BENCHMARK(BM_ResourceManagerAsync)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenFilesDirectly)->Unit(benchmark::kMillisecond);
