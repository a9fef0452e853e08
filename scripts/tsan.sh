#!/usr/bin/env bash
# Builds the threaded tests with ThreadSanitizer into build-tsan and runs them: the TCP
# connection's completions run on I/O threads, the log calls its hooks on the writer's thread,
# and the ad SDK raises interaction events on a thread of its own.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${BUILD_DIR:-build-tsan}
cmake -S . -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQM_TSAN=ON -DQM_BENCH=OFF >/dev/null
cmake --build "$BUILD_DIR" -j"$(nproc)" --target test_net test_engine_core test_platform
TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1 ${TSAN_OPTIONS:-}" \
  ctest --test-dir "$BUILD_DIR" --output-on-failure -j"$(nproc)" -R 'Tcp|NetManager|LogHooks|Corvida\.|Ads\.'
