// Start-up of the runner as a player sees it: from process start to the demo's first "[demo]"
// line on a data folder that is already current, next to an empty runner started to its exit.
// The difference is what booting the package costs on top of the bare runner. The demo also
// runs with frames paced at 60 per second, as on a phone, where every frame the boot waits
// for costs a sixtieth of a second.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kRuns = 10;
constexpr auto kTimeout = std::chrono::seconds(20);
constexpr double kGoalMs = 100.0;
constexpr std::string_view kDemoPrefix = "[info] [demo] ";

const std::string kRunner = std::string(QM_BINARY_DIR) + "/app/quillmoor";
const std::string kDemoPackage = std::string(QM_BINARY_DIR) + "/demo-package";

// --frames alone runs frames back to back and moves the game clock by 1/fps per frame, so
// the time is the boot's own work, as with the empty run's "--frames 1". "--fps 1000" would
// keep real time and still sleep up to 1 ms in every frame the boot needs. 2000 frames is far
// more than the boot needs; the run is killed at the first "[demo]" line anyway.
const std::vector<std::string> kDemoFlags = {"--frames", "2000"};
const std::vector<std::string> kPacedDemoFlags = {"--fps", "60"};

struct Run {
    double ms = 0;
    std::string error;  // empty on success
};

std::string StatusText(int status) {
    if (WIFEXITED(status)) return "exit code " + std::to_string(WEXITSTATUS(status));
    if (WIFSIGNALED(status)) return std::string("signal ") + strsignal(WTERMSIG(status));
    return "status " + std::to_string(status);
}

// The last non-empty line of what the child printed, to say why a run failed.
std::string LastLine(const std::string& out) {
    size_t end = out.find_last_not_of("\r\n");
    if (end == std::string::npos) return "(no output)";
    size_t begin = out.find_last_of('\n', end);
    begin = begin == std::string::npos ? 0 : begin + 1;
    return "last line: \"" + out.substr(begin, end - begin + 1) + "\"";
}

class Child {
public:
    ~Child() {
        if (pid_ > 0) Stop();
        if (fd_ >= 0) ::close(fd_);
    }

    // Stdout and stderr go into one pipe, so a failure can show the runner's own message.
    std::string Spawn(const std::vector<std::string>& args) {
        int p[2];
        if (::pipe2(p, O_CLOEXEC) != 0) return std::string("pipe: ") + std::strerror(errno);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_adddup2(&actions, p[1], STDOUT_FILENO);
        posix_spawn_file_actions_adddup2(&actions, p[1], STDERR_FILENO);
        std::vector<char*> argv;
        argv.push_back(const_cast<char*>(kRunner.c_str()));
        for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        int rc = ::posix_spawn(&pid_, kRunner.c_str(), &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        ::close(p[1]);
        fd_ = p[0];
        if (rc != 0) {
            pid_ = -1;
            return "posix_spawn " + kRunner + ": " + std::strerror(rc);
        }
        return {};
    }

    enum class Read { Line, Eof, Timeout, Failed };

    // Reads until a line starting with `prefix` (empty: until end of output) or the deadline.
    Read ReadUntil(std::string_view prefix, Clock::time_point deadline) {
        char buf[4096];
        for (;;) {
            auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
            if (left <= 0) return Read::Timeout;
            pollfd in{fd_, POLLIN, 0};
            int n = ::poll(&in, 1, static_cast<int>(left));
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) return Read::Failed;
            if (n == 0) return Read::Timeout;
            ssize_t got = ::read(fd_, buf, sizeof buf);
            if (got < 0 && errno == EINTR) continue;
            if (got < 0) return Read::Failed;
            if (got == 0) return Read::Eof;
            out_.append(buf, static_cast<size_t>(got));
            if (prefix.empty()) continue;
            // Only whole lines count; scanned_ is where the first unfinished line begins.
            for (size_t nl; (nl = out_.find('\n', scanned_)) != std::string::npos; scanned_ = nl + 1)
                if (std::string_view(out_).substr(scanned_, nl - scanned_).starts_with(prefix)) return Read::Line;
        }
    }

    // SIGTERM, then wait; a child that ignores it for 2 s is killed.
    int Stop() {
        ::kill(pid_, SIGTERM);
        int status = 0;
        auto giveUp = Clock::now() + std::chrono::seconds(2);
        while (::waitpid(pid_, &status, WNOHANG) == 0) {
            if (Clock::now() > giveUp) {
                ::kill(pid_, SIGKILL);
                ::waitpid(pid_, &status, 0);
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        pid_ = -1;
        return status;
    }

    int Wait() {
        int status = 0;
        while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
        }
        pid_ = -1;
        return status;
    }

    const std::string& output() const { return out_; }

private:
    pid_t pid_ = -1;
    int fd_ = -1;
    std::string out_;
    size_t scanned_ = 0;
};

double MsSince(Clock::time_point start) { return std::chrono::duration<double, std::milli>(Clock::now() - start).count(); }

// Process start to the first "[demo]" line; the child is stopped right after it.
Run TimeDemo(const std::string& dataDir, const std::vector<std::string>& flags) {
    std::vector<std::string> args = {"--data", dataDir};
    args.insert(args.end(), flags.begin(), flags.end());
    Child child;
    auto start = Clock::now();
    if (std::string e = child.Spawn(args); !e.empty()) return {0, e};
    Child::Read r = child.ReadUntil(kDemoPrefix, start + kTimeout);
    double ms = MsSince(start);
    if (r == Child::Read::Line) return {ms, {}};
    if (r == Child::Read::Timeout) {
        child.Stop();
        return {0, "demo run timed out after 20 s without a [demo] line; " + LastLine(child.output())};
    }
    int status = r == Child::Read::Eof ? child.Wait() : child.Stop();
    return {0, "demo run ended without a [demo] line (" + StatusText(status) + "); " + LastLine(child.output())};
}

// Process start to the exit of a runner that has no package and runs one frame.
Run TimeEmpty(const std::string& packageDir, const std::string& dataDir) {
    Child child;
    auto start = Clock::now();
    if (std::string e = child.Spawn({"--package", packageDir, "--data", dataDir, "--frames", "1"}); !e.empty()) return {0, e};
    Child::Read r = child.ReadUntil({}, start + kTimeout);
    if (r == Child::Read::Timeout) {
        child.Stop();
        return {0, "empty runner timed out after 20 s; " + LastLine(child.output())};
    }
    int status = r == Child::Read::Eof ? child.Wait() : child.Stop();
    double ms = MsSince(start);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return {0, "empty runner failed (" + StatusText(status) + "); " + LastLine(child.output())};
    return {ms, {}};
}

// Runs the demo once to completion, so the timed runs find a current data folder.
std::string PrepareDataFolder(const std::string& dataDir) {
    Child child;
    if (std::string e = child.Spawn({"--data", dataDir}); !e.empty()) return e;
    Child::Read r = child.ReadUntil({}, Clock::now() + kTimeout);
    if (r == Child::Read::Timeout) {
        child.Stop();
        return "preparing the data folder timed out after 20 s; " + LastLine(child.output());
    }
    int status = r == Child::Read::Eof ? child.Wait() : child.Stop();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return "preparing the data folder failed (" + StatusText(status) + "); " + LastLine(child.output());
    if (!child.output().starts_with(kDemoPrefix) && child.output().find(std::string("\n").append(kDemoPrefix)) == std::string::npos)
        return "preparing the data folder: the demo printed no [demo] line; " + LastLine(child.output());
    return {};
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

struct TempDir {
    fs::path path;
    TempDir() {
        std::string tmpl = (fs::temp_directory_path() / "qm-startup-XXXXXX").string();
        if (::mkdtemp(tmpl.data())) path = tmpl;
    }
    ~TempDir() {
        std::error_code ec;
        if (!path.empty()) fs::remove_all(path, ec);
    }
};

void BM_StartupToFirstDemoLine(benchmark::State& state) {
    if (::access(kRunner.c_str(), X_OK) != 0) {
        state.SkipWithError(("runner missing: " + kRunner + " (build the quillmoor target)").c_str());
        return;
    }
    std::error_code ec;
    if (!fs::is_directory(kDemoPackage, ec) || fs::is_empty(kDemoPackage, ec)) {
        state.SkipWithError(("demo package missing: " + kDemoPackage + " (build the quillmoor target)").c_str());
        return;
    }
    TempDir tmp;
    if (tmp.path.empty()) {
        state.SkipWithError("cannot create a temporary folder");
        return;
    }
    const std::string demoData = (tmp.path / "demo-data").string();
    const std::string emptyPackage = (tmp.path / "empty-package").string();
    const std::string emptyData = (tmp.path / "empty-data").string();
    fs::create_directory(emptyPackage, ec);
    if (std::string e = PrepareDataFolder(demoData); !e.empty()) {
        state.SkipWithError(e.c_str());
        return;
    }

    for (auto _ : state) {
        std::vector<double> demo, paced, empty;
        std::string error;
        // One untimed run of each first: the empty runner creates its data folder then, and
        // both find the runner in the page cache. The timed runs alternate, so a change of
        // machine load falls on both.
        for (int i = -1; i < kRuns && error.empty(); ++i) {
            Run d = TimeDemo(demoData, kDemoFlags);
            if (!d.error.empty()) {
                error = d.error;
                break;
            }
            Run p = TimeDemo(demoData, kPacedDemoFlags);
            if (!p.error.empty()) {
                error = p.error;
                break;
            }
            Run e = TimeEmpty(emptyPackage, emptyData);
            if (!e.error.empty()) {
                error = e.error;
                break;
            }
            if (i < 0) continue;
            demo.push_back(d.ms);
            paced.push_back(p.ms);
            empty.push_back(e.ms);
        }
        if (!error.empty()) {
            state.SkipWithError(error.c_str());
            break;
        }
        const double demoMs = Median(demo), emptyMs = Median(empty), diff = demoMs - emptyMs;
        state.SetIterationTime(demoMs / 1000.0);
        state.counters["demo_first_line_ms"] = demoMs;
        state.counters["demo_60fps_first_line_ms"] = Median(paced);
        state.counters["empty_runner_ms"] = emptyMs;
        state.counters["difference_ms"] = diff;
        state.counters["demo_min_ms"] = *std::min_element(demo.begin(), demo.end());
        state.counters["demo_max_ms"] = *std::max_element(demo.begin(), demo.end());
        state.SetLabel(diff < kGoalMs ? "within the 100 ms goal" : "over the 100 ms goal");
    }
}

// One iteration holds all the runs: each is a process start, the medians are the result.
BENCHMARK(BM_StartupToFirstDemoLine)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
