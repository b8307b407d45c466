#!/usr/bin/env bash
# Kill test of the purchases: each round starts a game on one data directory, checks that a second
# game on the same directory refuses to start, buys coin packs with the tool while the game runs,
# and kills the game with SIGKILL at a random moment. A last run takes up what is still pending.
# Every purchase must then be granted exactly once: the balance is the starting 1000 plus 10,000
# per pack, one grant mark per purchase, nothing left unconfirmed at the store, both files whole.
#
# usage: scripts/purchase-kill-test.sh [ROUNDS] [SEED]     (the build in $BRIMVALE_BUILD_DIR or build/)
# $BRIMVALE_GAME and $BRIMVALE_TOOL name other programs to run instead (a cross build's launchers).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BRIMVALE_BUILD_DIR:-$root/build}"
game="${BRIMVALE_GAME:-$build/brimvale-drive}"
tool="${BRIMVALE_TOOL:-$build/brimvale-tool}"
rounds="${1:-20}"
RANDOM="${2:-1}"  # the same seed, the same kills

data="$(mktemp -d)"
pid=""
cleanup() {
    [[ -n "$pid" ]] && kill -9 "$pid" 2>/dev/null || true
    rm -rf "$data"
}
trap cleanup EXIT

fail() {
    echo "purchase-kill-test: FAIL: $*" >&2
    exit 1
}

# A random pause of 0 to $1 tenths of a second.
pause() { sleep "$(printf '0.%d' $((RANDOM % ($1 + 1))))"; }

"$tool" --data-dir "$data" prefs set Coins int 1000 >/dev/null
bought=0
for ((round = 1; round <= rounds; ++round)); do
    "$game" --realtime --seconds 60 --data-dir "$data" >/dev/null 2>>"$data/games.err" &
    pid=$!
    # The log is opened only once the directory's lock is held (up to a minute: an emulated
    # game on a busy machine starts slowly).
    for ((i = 0; i < 1200; ++i)); do
        [[ -s "$data/brimvale-drive.log" ]] && break
        sleep 0.05
    done
    kill -0 "$pid" 2>/dev/null || fail "round $round: the game did not start: $(tail -3 "$data/games.err")"

    second=0
    "$game" --seconds 1 --data-dir "$data" >/dev/null 2>"$data/second.err" || second=$?
    [[ "$second" == 1 ]] || fail "round $round: a second game on the directory exited $second"
    grep -q "the data directory $data is in use by another running game" "$data/second.err" ||
        fail "round $round: the second game said: $(cat "$data/second.err")"

    for ((n = RANDOM % 3 + 1; n > 0; --n)); do
        pause 4
        "$tool" --data-dir "$data" store buy com.brimvale.coinspackstarter >/dev/null || fail "round $round: the tool's purchase failed"
        bought=$((bought + 1))
    done
    pause 9
    kill -9 "$pid"
    wait "$pid" 2>/dev/null || true
    pid=""
    rm -f "$data/brimvale-drive.log"
done

# The last start takes up whatever the kills left unconfirmed.
"$game" --realtime --seconds 3 --data-dir "$data" >/dev/null 2>>"$data/games.err" || fail "the last run failed"

coins="$("$tool" --data-dir "$data" prefs get Coins)" || fail "the saves cannot be read"
marks="$("$tool" --data-dir "$data" prefs list | grep -c '^iap_granted_' || true)"
pending="$("$tool" --data-dir "$data" store list | sed -n '/^unconfirmed purchases:/,$p' | tail -n +2 | wc -l)"
expected=$((1000 + 10000 * bought))
echo "purchase-kill-test: $rounds rounds, $bought purchases, coins $coins (expected $expected), $marks grant marks, $pending unconfirmed"
[[ "$coins" == "$expected" ]] || fail "the balance is $coins, not $expected"
[[ "$marks" == "$bought" ]] || fail "$marks grant marks for $bought purchases"
[[ "$pending" == 0 ]] || fail "$pending purchases are still unconfirmed"
echo "purchase-kill-test: PASS"
