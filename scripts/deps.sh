#!/usr/bin/env bash
# Installs the Debian packages the build needs, only those that are missing.
#   scripts/deps.sh            everything: the game, the tool, the tests and the benchmarks
#   scripts/deps.sh --game     only what building and playing the game and the tool need
#   scripts/deps.sh --print    prints everything's names, one a line, and installs nothing
#                              (scripts/arm64.sh installs the libraries' arm64 side from it)
# Further arguments name more packages to install the same way (scripts/fuzz-deps.sh).
set -euo pipefail
game=(build-essential cmake pkg-config
  libsqlite3-dev libbullet-dev libssl-dev libcurl4-openssl-dev libpng-dev nlohmann-json3-dev libtinygltf-dev
  libsdl2-dev libepoxy-dev libfreetype-dev libfontconfig-dev libgl1-mesa-dri)
# xdotool, x11-utils and xfonts-base: the window tests move focus, find windows and show SDL's
# message box (drawn in X's own fonts) on a private Xvfb. The CJK and colour emoji fonts: the
# fallback for characters the game's own font lacks, as a player's desktop has them. libmcrypt:
# the cipher benchmark's reference only. desktop-file-utils and appstream: the install test
# checks the launcher and the description with their own validators. openbox: a window manager
# that frames the window, as a desktop's does, for the test that the first window fits with it.
# x11-xkb-utils: setxkbmap, for the test on an AZERTY keyboard. clang-format: the layout check
# (scripts/check.sh format).
checks=(libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth xdotool x11-utils x11-xkb-utils xfonts-base openbox libcpp-httplib-dev
  fonts-droid-fallback fonts-noto-color-emoji desktop-file-utils appstream libmcrypt-dev clang-format)
packages=("${game[@]}")
if [ "${1:-}" = --print ]; then
  printf '%s\n' "${game[@]}" "${checks[@]}"
  exit 0
elif [ "${1:-}" = --game ]; then
  shift
else
  packages+=("${checks[@]}")
fi
packages+=("$@")
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing missing packages: ${missing[*]}"
sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
# Another install may hold the package lock for a while; wait for it rather than fail.
apt=("${sudo_cmd[@]}" apt-get -o DPkg::Lock::Timeout=600)
if ! "${apt[@]}" install -y --no-install-recommends "${missing[@]}"; then
  "${apt[@]}" update
  "${apt[@]}" install -y --no-install-recommends "${missing[@]}"
fi
