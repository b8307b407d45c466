#!/usr/bin/env bash
# The checks before a merge.
#   scripts/check.sh format   the C++ under src/, apps/ and tests/ is laid out as clang-format writes
#                             it (.clang-format; Debian's clang-format 14, from scripts/deps.sh)
#   scripts/check.sh          the whole suite under AddressSanitizer and UBSan, then under
#                             ThreadSanitizer, then every fuzz corpus replayed through the libFuzzer
#                             build (clang; see scripts/fuzz-deps.sh), then the layout. Each build
#                             has its own directory (build-asan/, build-tsan/, build-fuzz/).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"

format() {
  cd "$root"
  command -v clang-format >/dev/null || { echo "check.sh: clang-format is missing (scripts/deps.sh installs it)" >&2; return 1; }
  local version
  version="$(clang-format --version | grep -o 'version [0-9]*' | grep -o '[0-9]*$' || true)"
  [ "$version" = 14 ] || echo "check.sh: clang-format $version here; the tree's layout is clang-format 14's" >&2
  # Each file that differs is named with its first differences; -Werror makes that a failure.
  if find src apps tests -name '*.cpp' -o -name '*.h' | sort | xargs -r clang-format --dry-run -Werror --ferror-limit=3; then
    echo "check.sh: the layout is clang-format's"
  else
    echo "check.sh: files above are not laid out as clang-format writes them (clang-format -i FILE)" >&2
    return 1
  fi
}

case "${1:-}" in
  format) format ;;
  "")
    "$root/scripts/sanitize.sh" address
    "$root/scripts/sanitize.sh" thread
    "$root/scripts/fuzz.sh" replay
    format
    ;;
  *) echo "usage: scripts/check.sh [format]" >&2; exit 2 ;;
esac
