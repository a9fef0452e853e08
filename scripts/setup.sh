#!/usr/bin/env bash
# Installs the Debian packages the project builds and tests with. Idempotent and quiet.
set -euo pipefail
PACKAGES=(
  build-essential cmake pkg-config git
  libgtest-dev libgmock-dev libbenchmark-dev
  libjavascriptcoregtk-4.1-dev libcurl4-openssl-dev libzip-dev libasio-dev
  nlohmann-json3-dev libpcre2-dev libstb-dev libssl-dev zlib1g-dev libfreetype-dev libdw-dev
  fonts-wqy-microhei fonts-dejavu-core
  zip unzip curl clang libclang-rt-dev
)
missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO=sudo
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
