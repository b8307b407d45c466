#!/usr/bin/env bash
# Cross-builds the game, the tool, the tests and the benchmarks for 64-bit ARM (aarch64) into
# build-arm64/ (or $BRIMVALE_BUILD_DIR) and runs the whole suite under user-mode qemu.
# Installs what it needs first, only what is missing: Debian's cross compiler, qemu-user and the
# arm64 development packages beside the host's (dpkg --add-architecture arm64). libmcrypt, the
# cipher benchmark's reference, cannot be installed for two architectures at once: its arm64
# package is unpacked into the build directory instead. Extra arguments go to ctest.
# $BRIMVALE_JOBS sets the build's jobs (default: all cores), $BRIMVALE_TEST_JOBS the suite's.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BRIMVALE_BUILD_DIR:-$root/build-arm64}"
jobs="${BRIMVALE_JOBS:-$(nproc)}"

sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
# Other builds may be running apt on the same machine: wait for its lock, and try once more.
apt_get() {
  "${sudo_cmd[@]}" apt-get -o DPkg::Lock::Timeout=600 "$@" || { sleep 10; "${sudo_cmd[@]}" apt-get -o DPkg::Lock::Timeout=600 "$@"; }
}
missing() {
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || echo "$p"
  done
}

if ! dpkg --print-foreign-architectures | grep -qx arm64; then
  "${sudo_cmd[@]}" dpkg --add-architecture arm64
  apt_get update
fi
# The host's side: the cross compiler and qemu, and everything scripts/deps.sh lists that is not a
# library (tools, fonts, the virtual display) or is the same on both (Architecture: all). The
# arm64 side: every library deps.sh lists that installs beside the host's (Multi-Arch: same;
# libmcrypt does not, see above), so a library the build comes to need has no second list here.
host_packages=(g++-aarch64-linux-gnu qemu-user)
arm64_packages=()
while read -r p; do
  meta="$(apt-cache show --no-all-versions "$p" 2>/dev/null)"
  if [[ $p == lib* ]] && grep -qx "Multi-Arch: same" <<<"$meta"; then
    arm64_packages+=("$p")
  else
    host_packages+=("$p")
  fi
done < <("$root/scripts/deps.sh" --print)

wanted=($(missing "${host_packages[@]}") $(missing "${arm64_packages[@]/%/:arm64}"))
if [ ${#wanted[@]} -gt 0 ]; then
  echo "Installing missing packages: ${wanted[*]}"
  apt_get install -y --no-install-recommends "${wanted[@]}" || { apt_get update; apt_get install -y --no-install-recommends "${wanted[@]}"; }
fi

mcrypt="$build/deps/mcrypt"
if [ ! -f "$mcrypt/usr/lib/aarch64-linux-gnu/libmcrypt.a" ]; then
  mkdir -p "$build/deps"
  (cd "$build/deps" && rm -f libmcrypt-dev_*arm64.deb && apt-get download libmcrypt-dev:arm64 &&
    dpkg-deb -x libmcrypt-dev_*_arm64.deb "$mcrypt")
fi

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_TOOLCHAIN_FILE="$root/cmake/aarch64-linux-gnu.cmake" \
  -DMCRYPT_INCLUDE_DIR="$mcrypt/usr/include" \
  -DMCRYPT_LIBRARY="$mcrypt/usr/lib/aarch64-linux-gnu/libmcrypt.a" >/dev/null
cmake --build "$build" -j"$jobs"
cd "$build"
ctest --output-on-failure -j"${BRIMVALE_TEST_JOBS:-$jobs}" --timeout 1800 "$@"
