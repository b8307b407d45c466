#!/usr/bin/env bash
# The full check before a merge: the whole suite under AddressSanitizer and UBSan, then under
# ThreadSanitizer, then every fuzz corpus replayed through the libFuzzer build (clang; see
# scripts/fuzz-deps.sh). Each has its own build directory (build-asan/, build-tsan/, build-fuzz/).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/sanitize.sh" address
"$root/scripts/sanitize.sh" thread
"$root/scripts/fuzz.sh" replay
