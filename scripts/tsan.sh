#!/usr/bin/env bash
# Builds the TCP connection's and the network manager's tests with ThreadSanitizer into
# build-tsan and runs them: the connection's completions run on I/O threads.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${BUILD_DIR:-build-tsan}
cmake -S . -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQM_TSAN=ON -DQM_BENCH=OFF >/dev/null
cmake --build "$BUILD_DIR" -j"$(nproc)" --target test_net
TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1 ${TSAN_OPTIONS:-}" \
  ctest --test-dir "$BUILD_DIR" --output-on-failure -j"$(nproc)" -R 'Tcp|NetManager'
