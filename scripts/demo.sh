#!/usr/bin/env bash
# Installs what is missing, builds, and boots the demo package in the runner.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh -DQM_BENCH=OFF >/dev/null
exec "${BUILD_DIR:-build}/app/quillmoor" "$@"
