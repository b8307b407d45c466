#!/usr/bin/env bash
# Installs the Debian packages the build needs, only those that are missing. Arguments name more
# packages to install the same way (scripts/fuzz-deps.sh).
set -euo pipefail
packages=(build-essential cmake pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  libsqlite3-dev libbullet-dev libssl-dev libcurl4-openssl-dev libpng-dev nlohmann-json3-dev libtinygltf-dev
  libsdl2-dev libepoxy-dev libfreetype-dev fonts-dejavu-core xvfb xauth libgl1-mesa-dri
  libcpp-httplib-dev
  libmcrypt-dev "$@")  # libmcrypt: the cipher benchmark's reference only
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing missing packages: ${missing[*]}"
sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
if ! "${sudo_cmd[@]}" apt-get install -y --no-install-recommends "${missing[@]}"; then
  "${sudo_cmd[@]}" apt-get update
  "${sudo_cmd[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
fi
