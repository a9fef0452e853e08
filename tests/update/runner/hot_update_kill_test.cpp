// The runner killed at moments spread over a hot update, each kill followed by an offline
// relaunch on the same data folder: the scripts that run are always one set whole, old or new,
// under the build version that goes with it. The new set's entry module needs a module of a new
// bundle (so an old bundle table fails it), and each set's entry module checks that every filler
// bundle it reads belongs to its own set.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "engine/assets/PackageBuilder.h"
#include "engine/core/Files.h"
#include "tests/support/HttpTestServer.h"
#include "update/CatalogueText.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

const std::string kRunner = std::string(QM_BINARY_DIR) + "/app/quillmoor";
constexpr int kFillers = 10;

void Put(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// A package source of set `n`: its entry module, filler bundles and build version 1.0.0.n.
void WriteSet(const fs::path& src, int n, const std::string& cdnBase) {
    const std::string set = std::to_string(n);
    std::string fillers = "[";
    std::string json = "{\"scripts\": {}, \"shaders\": {}";
    for (int i = 0; i < kFillers; ++i) {
        const std::string name = "fill" + std::to_string(i);
        // Large enough that the files take a few frames to arrive.
        Put(src / "bundles" / name / "Fill" / (name + ".txt"), "set " + set + "\n" + std::string(20000 + 997 * i, char('a' + n)));
        json += ", \"" + name + "\": {}";
        fillers += std::string(i ? "," : "") + "'Fill/" + name + ".txt'";
    }
    fillers += "]";
    std::string main = "const native = require('native');\n";
    if (n == 2) {
        Put(src / "bundles" / "extra" / "Scripts" / "Extra.js", "exports.set = 2;\n");
        json += ", \"extra\": {}";
        main += "if (require('Extra').set !== 2) throw new Error('wrong Extra');\n";
    }
    main += "const K = native.ApplicationKernel;\n"
            "const fillers = " + fillers + ";\n"
            "let seen = 0, mixed = false;\n"
            "const res = native.GResManager.GetInstance();\n"
            "for (const path of fillers) res.LoadTextAssetAsync(path, (asset) => {\n"
            "  if (!asset || asset.text.split('\\n')[0] !== 'set " + set + "') mixed = true;\n"
            "  if (++seen === fillers.length) {\n"
            "    console.log('[kill] ' + (mixed ? 'mixed' : 'whole') + ' set " + set + " on build ' + K.runtimeBuildVersion);\n"
            "    native.engine.Application.Quit();\n"
            "  }\n"
            "});\n"
            "K.SetProgressBar(1);\n";
    Put(src / "bundles" / "scripts" / "Scripts" / "GameMain.js", main);
    Put(src / "bundles" / "shaders" / "Shader" / "CustomShaderVariants.shadervariants",
        engine::files::ReadText(std::string(QM_SOURCE_DIR) + "/examples/demo/package/bundles/shaders/Shader/CustomShaderVariants.shadervariants"));
    Put(src / "bundles.json", json + "}");
    Put(src / "buildversion.txt", "1.0.0." + set);
    Put(src / "app_config.json", "{\"hot_update_enabled\": true, \"hot_update_cdn_release\": [\"" + cdnBase +
                                     "\"], \"hot_update_cdn_debug\": [\"" + cdnBase + "\"]}");
}

std::string RunToEnd(const std::vector<std::string>& args) {
    std::string cmd = kRunner;
    for (const auto& a : args) cmd += " " + a;
    cmd += " 2>&1";
    std::string out;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return out;
    std::array<char, 4096> buf;
    size_t n;
    while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) out.append(buf.data(), n);
    pclose(p);
    return out;
}

pid_t Start(const std::vector<std::string>& args) {
    pid_t pid = fork();
    if (pid == 0) {
        std::vector<char*> argv{const_cast<char*>(kRunner.c_str())};
        for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        const int null = ::open("/dev/null", O_WRONLY);
        ::dup2(null, 1);
        ::dup2(null, 2);
        execv(kRunner.c_str(), argv.data());
        _exit(127);
    }
    return pid;
}

// The line the entry module prints, or what the run printed instead.
std::string Outcome(const std::string& out) {
    const size_t at = out.find("[kill] ");
    if (at == std::string::npos) return "no outcome:\n" + out;
    return out.substr(at + 7, out.find('\n', at) - at - 7);
}

class HotUpdateKill : public ::testing::Test {
protected:
    void SetUp() override {
        if (!fs::exists(kRunner)) GTEST_SKIP() << "quillmoor is not built";
        root = fs::temp_directory_path() / ("qm_kill_" + std::to_string(::getpid()));
        fs::remove_all(root);
        const std::string base = server.Url("/cdn/");
        WriteSet(root / "src1", 1, base);
        WriteSet(root / "src2", 2, base);
        engine::PackPackage({(root / "src1").string(), (root / "package").string(), ""});
        engine::PackPackage({(root / "src2").string(), (root / "cdn").string(), ""});
        // The server's set, every file held by the server; each answer takes a while.
        const fs::path cdn = root / "cdn" / "AssetBundles" / "Android";
        std::string catalogue;
        const std::string packed = engine::files::ReadText((cdn / "bundleFiles.txt").string());
        for (std::string_view line : Rare::SplitLines(packed)) {
            if (line.empty()) continue;
            auto f = Rare::SplitAt(line, '|');
            std::string l;
            for (size_t i = 0; i < f.size(); ++i) {
                if (i) l += '|';
                l += i == 4 ? std::string("3") : std::string(f[i]);
            }
            catalogue += l + "\n";
        }
        for (const char* channel : {"release", "debug"}) {
            const std::string prefix = "/cdn/Android/" + std::string(channel) + "/1.0/";
            for (const auto& e : fs::directory_iterator(cdn)) {
                const std::string name = e.path().filename().string();
                auto r = qmtest::Response::Status(200, name == "bundleFiles.txt" ? catalogue : engine::files::ReadText(e.path().string()));
                r.delayMs = name.find(".ab") != std::string::npos ? 40 : 5;
                server.Route(prefix + name, r);
            }
        }
    }
    void TearDown() override {
        server.Stop();
        std::error_code ec;
        fs::remove_all(root, ec);
    }
    std::vector<std::string> Online(const fs::path& data) {
        return {"--package", (root / "package").string(), "--data", data.string(), "--yes", "--seconds", "10"};
    }
    std::string Offline(const fs::path& data) {
        return Outcome(RunToEnd({"--package", (root / "package").string(), "--data", data.string(), "--offline", "--frames", "2000"}));
    }

    qmtest::HttpTestServer server;
    fs::path root;
};

TEST_F(HotUpdateKill, EveryKillLeavesOneWholeSetWithItsBuildVersion) {
    // How long an update takes from launch, to place the kills over it.
    const fs::path probe = root / "probe";
    const auto start = Clock::now();
    const std::string first = RunToEnd(Online(probe));
    ASSERT_EQ(Outcome(first), "whole set 2 on build 1.0.0.2") << first;
    const double span = std::chrono::duration<double>(Clock::now() - start).count();
    ASSERT_EQ(Offline(probe), "whole set 2 on build 1.0.0.2");

    // Folders run side by side; on each, two kills (the second lands in an update resumed from
    // the first), each followed by an offline relaunch, then an online launch that completes.
    struct Folder {
        std::vector<std::string> outcomes;  // "kill after S s: outcome"
        std::vector<std::string> litter;
        std::string completed;
    };
    constexpr int kFolders = 10;
    std::vector<Folder> folders(kFolders);
    std::vector<std::thread> threads;
    for (int i = 0; i < kFolders; ++i) {
        threads.emplace_back([this, i, span, &folders] {
            std::mt19937 random(1000 + i);
            const fs::path data = root / ("data" + std::to_string(i));
            Folder& f = folders[i];
            for (int kill = 0; kill < 2; ++kill) {
                const double at = span * std::uniform_real_distribution<double>(0.05, 1.0)(random);
                const pid_t pid = Start(Online(data));
                if (pid <= 0) continue;
                std::this_thread::sleep_for(std::chrono::duration<double>(at));
                ::kill(pid, SIGKILL);
                int status = 0;
                ::waitpid(pid, &status, 0);
                const std::string off = Offline(data);
                f.outcomes.push_back("kill " + std::to_string(kill) + " after " + std::to_string(at) + " s: " + off);
                for (const auto& e : fs::directory_iterator(data / "quillmoor"))
                    if (engine::files::InterruptedWriteProcess(e.path().filename().string())) f.litter.push_back(e.path().string());
            }
            f.completed = Outcome(RunToEnd(Online(data)));
        });
    }
    for (auto& t : threads) t.join();
    for (int i = 0; i < kFolders; ++i) {
        SCOPED_TRACE("folder " + std::to_string(i));
        ASSERT_EQ(folders[i].outcomes.size(), 2u);
        for (const std::string& o : folders[i].outcomes) {
            const std::string outcome = o.substr(o.find(": ") + 2);
            EXPECT_TRUE(outcome == "whole set 1 on build 1.0.0.1" || outcome == "whole set 2 on build 1.0.0.2") << o;
        }
        EXPECT_EQ(folders[i].litter, std::vector<std::string>()) << "left after the relaunch";
        EXPECT_EQ(folders[i].completed, "whole set 2 on build 1.0.0.2");
    }
}

}  // namespace
