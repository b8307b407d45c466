#!/usr/bin/env bash
# Builds the libFuzzer targets with clang into build-fuzz/ and runs each for SECONDS (default
# 600), at most JOBS (default 3) at a time, then prints executions and time per target.
# New inputs go to build-fuzz/work/<name>/ (the seeds in fuzz/corpus/<name>/ are only read);
# a crashing input is written there as crash-*: copy it into fuzz/corpus/<name>/ with the fix.
# It exits with status 1 when any target found a faulty input in this run.
# Usage: scripts/fuzz.sh [SECONDS] [TARGET...]
#        scripts/fuzz.sh replay   (each target once over its corpus; fails on the first fault)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BRIMVALE_FUZZ_BUILD_DIR:-$root/build-fuzz}"
seconds="${1:-600}"
shift || true
jobs="${JOBS:-3}"
"$root/scripts/fuzz-deps.sh"
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBRIMVALE_FUZZ=ON \
  -DBRIMVALE_BUILD_TESTS=OFF -DBRIMVALE_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build "$build" -j"${BRIMVALE_JOBS:-4}" >/dev/null
if [ "$seconds" = replay ]; then
  for source in "$root"/fuzz/*_fuzz.cpp; do
    name="$(basename "$source" _fuzz.cpp)"
    "$build/fuzz/fuzz_$name" -runs=0 "$root/fuzz/corpus/$name" >"$build/replay-$name.log" 2>&1 ||
      { cat "$build/replay-$name.log"; echo "fuzz corpus replay failed: $name" >&2; exit 1; }
    echo "fuzz corpus replayed: $name"
  done
  exit 0
fi
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for source in "$root"/fuzz/*_fuzz.cpp; do
    name="$(basename "$source" _fuzz.cpp)"
    targets+=("$name")
  done
fi
mkdir -p "$build/work"
started="$build/work/.started"
touch "$started"
run() {
  local name="$1" work="$build/work/$1"
  mkdir -p "$work"
  "$build/fuzz/fuzz_$name" "$work" "$root/fuzz/corpus/$name" -max_total_time="$seconds" -timeout=20 \
    -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$work/" >"$build/work/$name.log" 2>&1 || true
  local runs time
  runs="$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$build/work/$name.log" | grep -o '[0-9]*$' || echo '?')"
  time="$(grep -o 'Done [0-9]* runs in [0-9]* second' "$build/work/$name.log" | grep -o 'in [0-9]*' | grep -o '[0-9]*' || echo '?')"
  local crashes
  # Only this run's findings count: older ones stay in the folder until someone files them.
  crashes="$(find "$work" -maxdepth 1 -newer "$started" \( -name 'crash-*' -o -name 'leak-*' -o -name 'timeout-*' -o -name 'oom-*' \) | wc -l)"
  printf '%-16s %12s executions %6s s  %s faulty inputs\n' "$name" "$runs" "$time" "$crashes"
  [ "$crashes" -eq 0 ] || echo "$name" >>"$build/work/.faulty"
}
rm -f "$build/work/.faulty"
running=0
for name in "${targets[@]}"; do
  run "$name" &
  running=$((running + 1))
  if [ "$running" -ge "$jobs" ]; then
    wait -n
    running=$((running - 1))
  fi
done
wait
if [ -s "$build/work/.faulty" ]; then
  echo "fuzzing found faulty inputs in: $(tr '\n' ' ' <"$build/work/.faulty")(see $build/work/<name>/)" >&2
  exit 1
fi
