#!/usr/bin/env bash
# Builds the libFuzzer targets with clang under AddressSanitizer and UndefinedBehaviorSanitizer
# and runs each for a bounded time: FUZZ_SECONDS per target (default 20). Exits non-zero when a
# target finds a crash; the reproducer is left in BUILD_DIR/fuzz.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${BUILD_DIR:-build-fuzz}
FUZZ_SECONDS=${FUZZ_SECONDS:-20}
CC=clang CXX=clang++ cmake -S . -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQM_FUZZ=ON -DQM_SANITIZE=ON \
  -DQM_BENCH=OFF -DCMAKE_CXX_FLAGS=-fsanitize=fuzzer-no-link >/dev/null
targets=()
for src in fuzz/*_fuzz.cpp; do targets+=("$(basename "$src" .cpp)"); done
cmake --build "$BUILD_DIR" -j"$(nproc)" --target "${targets[@]}"
for t in "${targets[@]}"; do
  corpus="$BUILD_DIR/fuzz/corpus-$t"
  mkdir -p "$corpus"
  echo "== $t for ${FUZZ_SECONDS}s =="
  (cd "$BUILD_DIR/fuzz" && UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    "./$t" -max_total_time="$FUZZ_SECONDS" -rss_limit_mb=2048 "corpus-$t")
done
