#!/usr/bin/env bash
# Configures and builds into build/ (or $BRIMVALE_BUILD_DIR) with $BRIMVALE_JOBS jobs (default: all cores).
# Extra arguments go to cmake's configure step.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BRIMVALE_BUILD_DIR:-$root/build}"
"$root/scripts/deps.sh"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
cmake --build "$build" -j"${BRIMVALE_JOBS:-$(nproc)}"
