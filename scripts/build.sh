#!/usr/bin/env bash
# Configures and builds into build/ (or $BRIMVALE_BUILD_DIR) with $BRIMVALE_JOBS jobs (default: all cores).
# Extra arguments go to cmake's configure step. $BRIMVALE_TARGETS (space-separated) builds only
# those targets; with it set, only the game's packages are installed (scripts/deps.sh --game).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BRIMVALE_BUILD_DIR:-$root/build}"
targets=()
[ -n "${BRIMVALE_TARGETS:-}" ] && read -r -a targets <<<"$BRIMVALE_TARGETS"
if [ ${#targets[@]} -gt 0 ]; then "$root/scripts/deps.sh" --game; else "$root/scripts/deps.sh"; fi
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
cmake --build "$build" -j"${BRIMVALE_JOBS:-$(nproc)}" ${targets[@]+--target "${targets[@]}"}
