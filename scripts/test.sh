#!/usr/bin/env bash
# Builds everything (the tests and benchmarks too, also in a build folder scripts/play.sh made)
# and runs the whole test suite.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BRIMVALE_BUILD_DIR:-$root/build}"
"$root/scripts/build.sh" -DBRIMVALE_BUILD_TESTS=ON -DBRIMVALE_BUILD_BENCHMARKS=ON
cd "$build"
ctest --output-on-failure -j"$(nproc)" --timeout 600
