#pragma once
// Sets the application facts from the options, builds the boot scene and runs frames until the
// frame or time limit, or until the application quits. Returns the process's exit code.
#include "RunnerOptions.h"

namespace runner {

class Terminal;

int Run(const RunnerOptions& options, Terminal* terminal = nullptr);

}  // namespace runner
