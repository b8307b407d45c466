#!/usr/bin/env bash
# Builds and runs the whole test suite under a sanitizer, in a build directory of its own.
# Usage: scripts/sanitize.sh address|thread   (address: AddressSanitizer and UBSan, in build-asan/;
# thread: ThreadSanitizer, in build-tsan/). BRIMVALE_BUILD_DIR overrides the directory;
# $BRIMVALE_TEST_JOBS sets the suite's jobs (default: all cores).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
case "${1:-}" in
  address) option=BRIMVALE_SANITIZE; default_dir="$root/build-asan" ;;
  thread) option=BRIMVALE_SANITIZE_THREAD; default_dir="$root/build-tsan" ;;
  *) echo "usage: scripts/sanitize.sh address|thread" >&2; exit 2 ;;
esac
build="${BRIMVALE_BUILD_DIR:-$default_dir}"
# Benchmarks measure nothing useful under a sanitizer; leaving them out halves the build.
BRIMVALE_BUILD_DIR="$build" "$root/scripts/build.sh" "-D$option=ON" -DBRIMVALE_BUILD_BENCHMARKS=OFF
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
export TSAN_OPTIONS="${TSAN_OPTIONS:-halt_on_error=1:second_deadlock_stack=1}"
# Mesa's software renderer synchronises its own worker threads in ways ThreadSanitizer cannot see
# (its reports all sit inside swrast_dri.so), and LeakSanitizer's tracer at exit sometimes trips
# over those threads; rasterising on the calling thread leaves only our own threads to check.
export LP_NUM_THREADS="${LP_NUM_THREADS:-0}"
cd "$build"
ctest --output-on-failure -j"${BRIMVALE_TEST_JOBS:-$(nproc)}" --timeout 900
