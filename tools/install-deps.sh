#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need; does nothing when they are all present.
# The tools the tests run come from xvfb (Xvfb, xvfb-run), xauth, xdotool and x11-utils (xwininfo): under CI
# a test whose tool is missing fails (tests/support/NeededTools.h).
set -euo pipefail

packages=(
    build-essential cmake ninja-build clang lld clang-19 libclang-rt-19-dev libgtest-dev libgmock-dev libbenchmark-dev
    libsdl2-dev libopenal-dev libalut-dev libvorbis-dev libogg-dev libbox2d-dev libjson-c-dev
    libzip-dev zipcmp zipmerge ziptool libpng-dev libjpeg-dev libgif-dev libfreetype-dev
    libutf8proc-dev libcurl4-openssl-dev zlib1g-dev libepoxy-dev libegl-dev libgl-dev
    libx11-dev libgl1-mesa-dri fonts-dejavu-core xvfb xauth xdotool x11-utils ccache
    glslang-dev glslang-tools libspirv-cross-c-shared-dev
    python3 fusefat dosfstools
)

missing=()
for p in "${packages[@]}"; do
    if [ "$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null)" != "install ok installed" ]; then
        missing+=("$p")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update -q
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q "${missing[@]}"
