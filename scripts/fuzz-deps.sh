#!/usr/bin/env bash
# Installs what the libFuzzer build needs (clang and its sanitizer and fuzzer runtimes) beside the
# build's own packages. The test command never runs this: the normal build replays the fuzz corpora
# with GCC.
set -euo pipefail
exec "$(dirname "$0")/deps.sh" clang libclang-rt-dev
