#!/usr/bin/env bash
# Builds the game and runs it: in its window when a display is available, else a headless
# autoplay session that prints its log.
#   --window     the window, even without $DISPLAY set (fails when none can be opened)
#   --headless   no window: the headless autoplay (or what the other arguments ask for)
#   --autoplay   the scripted player; in the window it plays at real speed
# Other arguments go to the game (build/brimvale-drive --help lists them).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BRIMVALE_BUILD_DIR:-$root/build}"
# Only the game and the tool: the tests and benchmarks are scripts/test.sh's. A build folder made
# here leaves them out until scripts/test.sh asks for them.
configure=()
[ -f "$build/CMakeCache.txt" ] || configure=(-DBRIMVALE_BUILD_TESTS=OFF -DBRIMVALE_BUILD_BENCHMARKS=OFF)
BRIMVALE_TARGETS="brimvale-drive brimvale-tool" "$root/scripts/build.sh" ${configure[@]+"${configure[@]}"}
mode=auto
autoplay=()
rest=()
for a in "$@"; do
  case "$a" in
    --headless) mode=headless ;;
    --window) mode=window ;;
    --autoplay) autoplay=(--autoplay) ;;
    *) rest+=("$a") ;;
  esac
done
if [ "$mode" = auto ]; then
  if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then mode=window; else mode=headless; fi
fi
if [ "$mode" = window ]; then
  echo "play.sh: opening the game window${DISPLAY:+ on display $DISPLAY} (F11: full screen; close it to quit)"
  exec "$build/brimvale-drive" --window ${autoplay[@]+"${autoplay[@]}"} ${rest[@]+"${rest[@]}"}
fi
if [ ${#rest[@]} -eq 0 ]; then
  echo "play.sh: no display here; running the headless autoplay (600 s of game time)"
  exec "$build/brimvale-drive" --autoplay --seconds 600
fi
echo "play.sh: running headless"
exec "$build/brimvale-drive" ${autoplay[@]+"${autoplay[@]}"} "${rest[@]}"
