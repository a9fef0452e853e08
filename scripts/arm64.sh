#!/usr/bin/env bash
# Cross-builds the shell for arm64 (phones' processors) into build-arm64 with Debian's cross
# compiler and the arm64 libraries beside the native ones (multiarch), then runs the tests that
# start no script engine under qemu. Installs what it needs.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${BUILD_DIR:-build-arm64}
NATIVE=(g++-aarch64-linux-gnu qemu-user)
ARM64=(libgtest-dev libgmock-dev libjavascriptcoregtk-4.1-dev libcurl4-openssl-dev libzip-dev
       libpcre2-dev libssl-dev zlib1g-dev libfreetype-dev)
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
