#!/usr/bin/env bash
# Installs the Debian packages the build needs, when they are missing.
# Runs as root (CI, developer machines) or through sudo.
set -euo pipefail

packages=(
  build-essential cmake
  libboost-thread1.74-dev libboost-date-time1.74-dev libboost-system1.74-dev libboost1.74-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libgrpc++-dev libprotobuf-dev protobuf-compiler protobuf-compiler-grpc
)
# Extras named on the command line (for example clang for the fuzz targets).
packages+=("$@")

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -q
$sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
