#!/usr/bin/env bash
# Installs the Debian 12 packages the game needs to build, run and test, skipping those already present.
set -euo pipefail

packages=(
    g++ cmake ninja-build ccache pkg-config
    libsdl2-dev libepoxy-dev libstb-dev libimgui-dev libfreetype-dev libharfbuzz-dev libfribidi-dev fonts-dejavu-core
    libbullet-dev librecast-dev libopenal-dev
    nlohmann-json3-dev libcurl4-openssl-dev libsqlite3-dev libglm-dev libspdlog-dev libfmt-dev
    libgtest-dev libgmock-dev googletest libbenchmark-dev
    xvfb xauth libgl1-mesa-dri mesa-utils xdotool
)

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
    as_root=()
elif command -v sudo >/dev/null 2>&1; then
    as_root=(sudo)
else
    echo "These packages are missing and neither root nor sudo is available: ${missing[*]}" >&2
    exit 1
fi
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
