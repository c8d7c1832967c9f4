#!/usr/bin/env bash
# Installs the Debian packages Capstake needs to build, test and play, and nothing that is
# already there. Safe to run again and again: with everything present it only checks.
# With --bench it also installs what the window benchmark drives the game with (xdotool); other
# package names on the command line are installed the same way (tools/tidy.sh asks for clang-tidy).
set -euo pipefail

packages=(
    build-essential cmake pkg-config
    libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev
    libbox2d-dev nlohmann-json3-dev
    fontconfig libfontconfig-dev fonts-dejavu-core
    googletest libgtest-dev libgmock-dev libbenchmark-dev
    xvfb xauth
    help2man appstream desktop-file-utils file
    clang libclang-rt-dev
)
for arg in "$@"; do
    if [ "$arg" = "--bench" ]; then
        packages+=(xdotool)
    else
        packages+=("$arg")
    fi
done

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$p")
    fi
done

if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi

echo "Installing missing packages: ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null 2>&1; then
        echo "error: these packages are missing and sudo is not available: ${missing[*]}" >&2
        exit 1
    fi
    sudo_cmd=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
