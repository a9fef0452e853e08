// quillmoor: boots a game package the way a phone would. Exit codes: Runner.h (and --help).
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <vector>

#include "Runner.h"
#include "RunnerOptions.h"
#include "Terminal.h"
#include "TerminalLog.h"
#include "engine/core/Exception.h"

namespace {
// getenv returns null for an unset variable, and a std::string must not be built from null. The
// empty string stands for unset in DefaultDataDir.
std::string Env(const char* name) {
    const char* v = std::getenv(name);
    return v ? v : "";
}
}  // namespace

int main(int argc, char** argv) {
    runner::RunnerOptions options;
    try {
        options = runner::ParseFlags(std::vector<std::string>(argv + 1, argv + argc), Env);
    } catch (const runner::FlagError& e) {
        std::fprintf(stderr, "quillmoor: %s\n", e.what());
        return runner::kExitBadFlags;
    }
    if (options.help) {
        std::fputs(runner::HelpText().c_str(), stdout);
        return 0;
    }
    runner::Terminal terminal;
    // Declared after the terminal, so it is destroyed first and its hook never outlives the
    // terminal it prints to.
    runner::TerminalLog log(terminal);
    try {
        return runner::Run(options, &terminal);
    } catch (const std::exception& e) {
        // Pushes out buffered output first, so the fatal message comes after the lines that led to
        // it.
        std::fflush(stdout);
        std::fprintf(stderr, "quillmoor: fatal: %s\n", e.what());
        return runner::kExitFatal;
    }
}
