#!/usr/bin/env bash
# Builds the game and runs it. Without arguments it plays a headless autoplay session.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BRIMVALE_BUILD_DIR:-$root/build}"
"$root/scripts/build.sh"
if [ $# -eq 0 ]; then
  set -- --autoplay --seconds 600
fi
exec "$build/brimvale-drive" "$@"
