#!/usr/bin/env bash
# Installs the Debian packages Capstake needs to build, test and play, and nothing that is
# already there. Safe to run again and again: with everything present it only checks.
#
#   tools/install-deps.sh              what `make play` and `make test` need
#   tools/install-deps.sh --clang      and Debian's clang, for `make test-clang`
#   tools/install-deps.sh --web        and emscripten with the source packages of the libraries
#                                      it builds, for `make web` and `make web-serve`
#   tools/install-deps.sh --web-test   and Chromium with the browser driver, for `make web-test`
#   tools/install-deps.sh --bench      and what the window benchmark drives the game with
#                                      (xdotool)
#   tools/install-deps.sh NAME...      and the Debian packages named (tools/tidy.sh asks for
#                                      clang-tidy)
set -euo pipefail

want_clang=0
want_bench=0
want_web=0
want_web_test=0
extra=()
for arg in "$@"; do
    case "$arg" in
        --clang) want_clang=1 ;;
        --bench) want_bench=1 ;;
        --web) want_web=1 ;;
        --web-test) want_web=1 want_web_test=1 ;;
        -*)
            echo "usage: $0 [--clang] [--bench] [--web] [--web-test] [PACKAGE...]" >&2
            exit 2
            ;;
        *) extra+=("$arg") ;;
    esac
done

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
if [ $want_clang -eq 1 ]; then
    packages+=(clang)
fi
if [ $want_bench -eq 1 ]; then
    packages+=(xdotool)
fi
packages+=("${extra[@]}")
# Emscripten (with its own node and clang), dpkg-dev for apt-get source, and the font that the
# page packs with fonttools to cut it down. The libraries themselves are built from their Debian
# source packages.
if [ $want_web -eq 1 ]; then
    packages+=(emscripten nodejs dpkg-dev fonts-dejavu-core fonttools)
fi
if [ $want_web_test -eq 1 ]; then
    packages+=(chromium)
    # Some node builds bring their own npm, which Debian's npm package would clash with.
    if ! command -v npm >/dev/null 2>&1; then
        packages+=(npm)
    fi
fi

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
    sudo_cmd=(sudo)
fi

# apt-get source needs the source lists: a deb-src twin of each entry of the machine's own
# package sources (deb822 .sources files, else one-line .list files), written once.
source_list=/etc/apt/sources.list.d/capstake-deb-src.sources
source_lines=/etc/apt/sources.list.d/capstake-deb-src.list
need_sources=0
if [ $want_web -eq 1 ] && [ ! -f "$source_list" ] && [ ! -f "$source_lines" ] &&
    ! grep -rqsE '^(Types:.*deb-src|deb-src )' /etc/apt/sources.list /etc/apt/sources.list.d/; then
    need_sources=1
fi

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$p")
    fi
done

if [ ${#missing[@]} -gt 0 ] || [ $need_sources -eq 1 ]; then
    if [ ${#sudo_cmd[@]} -gt 0 ] && ! command -v sudo >/dev/null 2>&1; then
        echo "error: root is needed for: ${missing[*]:-the source package lists}," \
            "and sudo is not available" >&2
        exit 1
    fi
    if [ $need_sources -eq 1 ]; then
        # Stanzas are kept apart by a blank line, also across files.
        deb822=$(for f in /etc/apt/sources.list.d/*.sources; do
            if [ -f "$f" ]; then
                sed -E 's/^Types:.*$/Types: deb-src/' "$f"
                echo
            fi
        done)
        one_line=$(cat /etc/apt/sources.list /etc/apt/sources.list.d/*.list 2>/dev/null |
            sed -nE 's/^deb[[:space:]]+/deb-src /p' || true)
        if [ -n "$deb822" ]; then
            echo "Adding the source package lists ($source_list)"
            printf '%s\n' "$deb822" | "${sudo_cmd[@]}" tee "$source_list" >/dev/null
        elif [ -n "$one_line" ]; then
            echo "Adding the source package lists ($source_lines)"
            printf '%s\n' "$one_line" | "${sudo_cmd[@]}" tee "$source_lines" >/dev/null
        else
            echo "error: no package sources found to derive deb-src entries from;" \
                "add deb-src lines for the Debian mirror by hand" >&2
            exit 1
        fi
    fi
    if [ ${#missing[@]} -gt 0 ]; then
        echo "Installing missing packages: ${missing[*]}"
    fi
    export DEBIAN_FRONTEND=noninteractive
    "${sudo_cmd[@]}" apt-get update -qq
    if [ ${#missing[@]} -gt 0 ]; then
        "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
    fi
fi

# The browser driver comes from npm, into the build folder; Chromium itself is Debian's.
if [ $want_web_test -eq 1 ]; then
    tools="$(cd "$(dirname "$0")/.." && pwd)/build/web-tools"
    if [ ! -f "$tools/node_modules/playwright-core/package.json" ]; then
        echo "Installing the browser driver (playwright-core) into $tools"
        mkdir -p "$tools"
        npm install --prefix "$tools" --no-audit --no-fund --no-save --loglevel=error \
            playwright-core@1.65.1
    fi
fi
