#!/usr/bin/env bash
# What a headless autoplay costs the machine: wall time and processor time of
# `brimvale-drive --autoplay --seconds S` on fresh data (three runs, seeds 1 to 3), then the
# futex calls per frame of one run under strace (the worker wake-ups of the simulated services).
#   scripts/bench_autoplay.sh [SECONDS] [GAME]      defaults: 3600, build/brimvale-drive
# A game without --seed (from before seeded runs) is run unseeded.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-3600}"
game="${2:-$root/build/brimvale-drive}"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
seeded() { "$game" --help | grep -q -- --seed; }
for i in 1 2 3; do
  seed=(); if seeded; then seed=(--seed "$i"); fi
  mkdir "$scratch/run$i"
  /usr/bin/time -f "run $i: wall %e s, user %U s, system %S s" \
    "$game" --autoplay --seconds "$seconds" "${seed[@]}" --data-dir "$scratch/run$i" >/dev/null 2>"$scratch/run$i.err" ||
    { cat "$scratch/run$i.err"; exit 1; }
  tail -n 1 "$scratch/run$i.err"
done
if command -v strace >/dev/null; then
  seed=(); if seeded; then seed=(--seed 1); fi
  mkdir "$scratch/traced"
  strace -f -c -e trace=futex -o "$scratch/futex.txt" \
    "$game" --autoplay --seconds "$seconds" "${seed[@]}" --data-dir "$scratch/traced" >/dev/null 2>&1
  calls=$(awk '$NF == "futex" { print $4 }' "$scratch/futex.txt")
  frames=$(awk -v s="$seconds" 'BEGIN { printf "%d", s * 60 }')
  awk -v c="${calls:-0}" -v f="$frames" 'BEGIN { printf "futex: %d calls in %d frames, %.2f per frame\n", c, f, c / f }'
else
  echo "futex: strace is not installed (apt-get install strace)"
fi
