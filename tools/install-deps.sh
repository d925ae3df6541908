#!/usr/bin/env bash
# Installs the Debian 12 packages Floe needs to build, test and play.
# Usage: tools/install-deps.sh [build|test|all]
set -euo pipefail
what=${1:-all}

# The default build configures the tests and benchmarks too, so their libraries are build needs.
build_pkgs=(g++ cmake make pkg-config libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev
  libsdl2-mixer-dev libbox2d-dev nlohmann-json3-dev fonts-dejavu-core
  libgtest-dev libgmock-dev libbenchmark-dev ccache libhiredis-dev)
# Running the tests: the virtual X display and a mouse to click on it, the save-file peer, the
# scripts' Python, the leaderboard server the shared-leaderboard tests start, and the fuzzing and
# format checks of CI.
test_pkgs=(xvfb xauth xdotool mono-mcs mono-runtime python3 redis-server redis-tools clang
  libclang-rt-14-dev clang-format)

pkgs=("${build_pkgs[@]}")
if [ "$what" != build ]; then pkgs+=("${test_pkgs[@]}"); fi

missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -ne 0 ]; then
  echo "Floe needs these packages: ${missing[*]}" >&2
  echo "Install them with: sudo apt-get install -y ${missing[*]}" >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq --no-install-recommends "${missing[@]}"
