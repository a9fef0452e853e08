#pragma once
// Sets the application facts from the options, builds the boot scene and runs frames until the
// frame or time limit, or until the application quits. Returns the process's exit code.
#include "RunnerOptions.h"

namespace runner {

class Terminal;

// Exit codes; --help lists them.
inline constexpr int kExitOk = 0;             // the entry module ran
inline constexpr int kExitFatal = 1;          // the runner itself failed
inline constexpr int kExitBadFlags = 2;
inline constexpr int kExitNoScripts = 3;      // start-up stopped before the scripts ran
inline constexpr int kExitEntryFailed = 4;    // the entry module raised an error

int Run(const RunnerOptions& options, Terminal* terminal = nullptr);

}  // namespace runner
