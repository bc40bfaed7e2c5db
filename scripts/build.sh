#!/usr/bin/env bash
# Sets the machine up and builds everything into build/ (or $ORBISK_BUILD_DIR).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${ORBISK_BUILD_DIR:-$root/build}
bash "$root/scripts/setup.sh"
if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE="${ORBISK_BUILD_TYPE:-RelWithDebInfo}" \
    -DORBISK_WERROR="${ORBISK_WERROR:-OFF}"
fi
cmake --build "$build" -j "$(nproc)"
