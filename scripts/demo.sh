#!/usr/bin/env bash
# Installs what is missing, builds the runner and the demo package, and boots the demo.
# Arguments go to the runner (see --help).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
BUILD_DIR=${BUILD_DIR:-build}
cmake -S . -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE=${BUILD_TYPE:-RelWithDebInfo} >/dev/null
cmake --build "$BUILD_DIR" -j"$(nproc)" --target quillmoor >/dev/null
exec "$BUILD_DIR/app/quillmoor" "$@"
