#!/usr/bin/env bash
# Cross-builds the shell for arm64 (phones' processors) into build-arm64 with Debian's cross
# compiler and the arm64 libraries beside the native ones (multiarch), then runs the tests that
# start no script engine, and the runner on the demo package, under qemu. Installs what it needs.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${BUILD_DIR:-build-arm64}
JOBS=${JOBS:-$(nproc)}
NATIVE=(g++-aarch64-linux-gnu qemu-user)
ARM64=(libgtest-dev libgmock-dev libjavascriptcoregtk-4.1-dev libcurl4-openssl-dev libzip-dev
       libpcre2-dev libssl-dev zlib1g-dev libfreetype-dev libdw-dev)
missing=()
for p in "${NATIVE[@]}" "${ARM64[@]/%/:arm64}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO=sudo
  dpkg --print-foreign-architectures | grep -qx arm64 || $SUDO dpkg --add-architecture arm64
  $SUDO apt-get update -qq
  # An arm64 library and its native twin must be of one version: apt brings the native ones
  # up to the mirror's where they lag.
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

cmake -S . -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_TOOLCHAIN_FILE=cmake/aarch64-linux-gnu.cmake \
  -DQM_BENCH=OFF >/dev/null
cmake --build "$BUILD_DIR" -j"$JOBS"
# The tests that start no script engine. Those that start the runner as a child process (the
# runner's own, the hot-update kill test) are left out: the shell cannot run it without the
# emulator; the runner runs below.
ctest --test-dir "$BUILD_DIR" --output-on-failure -j"$JOBS" --timeout 300 -LE script -E '^(Runner|HotUpdateKill)\.'
# The whole runner once: the demo package boots offline and its entry module runs to its end.
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
out=$(qemu-aarch64 "$BUILD_DIR/app/quillmoor" --package "$BUILD_DIR/demo-package" --data "$data" --offline --yes \
  --frames 600 2>&1) || { echo "$out"; exit 1; }
grep -q "all done after" <<<"$out" || { echo "$out"; echo "arm64: the demo did not run to its end"; exit 1; }
echo "arm64: the demo ran to its end under qemu"
