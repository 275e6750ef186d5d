#!/usr/bin/env bash
# Installs every build and test dependency from Debian's packages.
set -euo pipefail
packages=(
  build-essential cmake ninja-build pkg-config clang-format openssl
  zlib1g-dev libjsoncpp-dev libpugixml-dev libminizip-dev
  libboost-dev libboost-thread-dev libcurl4-openssl-dev libssl-dev libpng-dev
  libbox2d-dev nlohmann-json3-dev
  libgtest-dev libgmock-dev libbenchmark-dev
)
packages+=("$@")
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO=sudo
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
