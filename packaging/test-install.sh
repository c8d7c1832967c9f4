#!/usr/bin/env bash
# Installs the built game the way a player gets it, checks what was installed and plays a turn
# from the installed files alone, then removes it and checks that nothing is left behind.
#
#   packaging/test-install.sh prefix BUILD_DIR   cmake --install into a temporary prefix
#   packaging/test-install.sh deb BUILD_DIR      the Debian package into a temporary dpkg root
#
# Exit status 77 means the machine lacks a tool the check needs (ctest reports it skipped).
set -euo pipefail

if [ $# -ne 2 ] || { [ "$1" != prefix ] && [ "$1" != deb ]; }; then
    echo "usage: $0 prefix|deb BUILD_DIR" >&2
    exit 2
fi
mode=$1
build=$(cd "$2" && pwd)
source_dir=$(cd "$(dirname "$0")/.." && pwd)
app_id=$(sed -n 's/^Icon=//p' "$build/packaging/"*.desktop)
icon_sizes="16 22 24 32 48 64 128 256 512"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

need() {
    if ! command -v "$1" >/dev/null 2>&1; then
        echo "SKIP: $1 is not installed (tools/install-deps.sh installs it)" >&2
        exit 77
    fi
}

# The installed files under PREFIX (bin/, share/), then the game run from them.
check_installed() {
    local prefix=$1
    local binary=$prefix/bin/capstake
    [ -x "$binary" ] || fail "no executable $binary"
    ls "$prefix/share/capstake/content/"*.json >/dev/null 2>&1 ||
        fail "no content in $prefix/share/capstake/content"
    local desktop=$prefix/share/applications/$app_id.desktop
    local metainfo=$prefix/share/metainfo/$app_id.metainfo.xml
    [ -f "$desktop" ] || fail "no menu entry $desktop"
    [ -f "$metainfo" ] || fail "no metainfo $metainfo"
    [ -f "$prefix/share/doc/capstake/copyright" ] || fail "no copyright file"
    for size in $icon_sizes; do
        local icon=$prefix/share/icons/hicolor/${size}x${size}/apps/$app_id.png
        if [ ! -f "$icon" ]; then
            fail "no ${size}x${size} icon"
        elif ! file "$icon" | grep -q "PNG image data, $size x $size, 8-bit/color RGBA"; then
            fail "the ${size}x${size} icon is not an RGBA PNG of that size: $(file -b "$icon")"
        fi
    done
    local man=$prefix/share/man/man6/capstake.6.gz
    if [ ! -f "$man" ]; then
        fail "no man page $man"
    elif ! gzip -dc "$man" | grep -q -- 'check\\-content'; then
        fail "the man page does not list the options of --help"
    fi

    desktop-file-validate "$desktop" || fail "desktop-file-validate rejects $desktop"
    appstreamcli validate --no-net --strict "$metainfo" >"$work/appstream.log" 2>&1 ||
        fail "appstreamcli rejects $metainfo: $(cat "$work/appstream.log")"
    local version
    version=$("$binary" --version | sed 's/^capstake //')
    grep -q "<release version=\"$version\"" "$metainfo" ||
        fail "the metainfo has no release for version $version"

    # The menu entry's command, found on the PATH as the desktop would find it.
    local exec_line command
    exec_line=$(sed -n 's/^Exec=//p' "$desktop")
    command=$(PATH="$prefix/bin:/usr/bin:/bin" command -v "${exec_line%% *}") ||
        fail "the menu entry's command \"$exec_line\" is not on the PATH"
    [ "$command" = "$binary" ] || fail "the menu entry starts $command, not $binary"

    local home=$work/home
    mkdir -p "$home"
    HOME=$home XDG_DATA_HOME=$home/.local/share "$binary" --check-content >"$work/check.log" 2>&1 ||
        fail "--check-content failed on the installed content: $(cat "$work/check.log")"

    # One turn: the launch's front page closed, the first pitch dragged up into the slider strip.
    # The press answers with a line of its own; the state is the last line.
    local out=$work/state.json
    if ! printf '%s\n' "scene MainGame" "seconds 2.5" "press NewspaperClose" "seconds 1" \
        "drag -4.625 -1.7 -4.625 0.5 0.3" "seconds 3" "state" |
        HOME=$home XDG_DATA_HOME=$home/.local/share SDL_VIDEODRIVER=offscreen \
            SDL_AUDIODRIVER=dummy "$binary" --headless --seed 1 --script - >"$out" 2>"$work/play.log"; then
        fail "the headless turn failed: $(cat "$work/play.log")"
    elif ! python3 -c 'import json, sys
d = json.loads(open(sys.argv[1]).read().splitlines()[-1])
sys.exit(0 if d["GameLogic"]["turns"] == 1 and d["Portfolio"]["investments"] == 1 else 1)' "$out"; then
        fail "the headless turn did not invest and move to turn 1: $(head -c 400 "$out")"
    fi
    if [ -n "$(ls -A "$home")" ]; then
        fail "the headless run wrote into the player's home: $(find "$home" | head -5)"
    fi
}

need file
need desktop-file-validate
need appstreamcli
need python3

if [ "$mode" = prefix ]; then
    prefix=$work/prefix
    cmake --install "$build" --prefix "$prefix" >"$work/install.log" ||
        { cat "$work/install.log" >&2; exit 1; }
    cp "$build/install_manifest.txt" "$work/manifest.txt"
    check_installed "$prefix"
    bash "$source_dir/packaging/uninstall.sh" "$work/manifest.txt" >/dev/null
    left=$(find "$prefix" -type f)
    [ -z "$left" ] || fail "files left after uninstalling: $left"
    [ ! -d "$prefix/share/capstake" ] || fail "share/capstake left after uninstalling"
else
    need dpkg
    need dpkg-deb
    need cpack
    if [ "$(id -u)" -ne 0 ]; then
        echo "SKIP: installing into a dpkg root needs root" >&2
        exit 77
    fi
    (cd "$build" && cpack -G DEB -B "$work/deb" >"$work/cpack.log" 2>&1) ||
        { cat "$work/cpack.log" >&2; exit 1; }
    deb=$(ls "$work/deb/"*.deb)
    info=$(dpkg-deb -I "$deb")
    depends=$(dpkg-deb -f "$deb" Depends)
    for wanted in libsdl2-2.0-0 libsdl2-ttf-2.0-0 libsdl2-image-2.0-0 libsdl2-mixer-2.0-0 \
        libbox2d libfontconfig1 fontconfig fonts-dejavu-core libstdc++6; do
        grep -q "$wanted" <<<"$depends" || fail "the package does not depend on $wanted: $depends"
    done
    [ "$(dpkg-deb -f "$deb" Section)" = games ] || fail "the package is not in section games"
    [ "$(dpkg-deb -f "$deb" Package)" = capstake ] || fail "the package is not named capstake"
    contents=$(dpkg-deb -c "$deb" | awk '{ print $6 }')
    outside=$(grep -v -E '^\./$|^\./usr/$|^\./usr/(bin|share)/' <<<"$contents" || true)
    [ -z "$outside" ] || fail "the package installs outside /usr/bin and /usr/share: $outside"

    # A dpkg of its own, in an empty root: the machine's own dpkg database is never touched.
    root=$work/root
    mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates" "$root/var/lib/dpkg/triggers"
    touch "$root/var/lib/dpkg/status" "$root/var/lib/dpkg/available"
    dpkg_root=(dpkg --root="$root" --log=/dev/null --force-depends --force-script-chrootless)
    "${dpkg_root[@]}" -i "$deb" >"$work/dpkg.log" 2>&1 ||
        { cat "$work/dpkg.log" >&2; exit 1; }
    "${dpkg_root[@]}" -s capstake | grep -q '^Status: install ok installed' ||
        fail "dpkg does not list capstake as installed"
    check_installed "$root/usr"
    "${dpkg_root[@]}" --purge capstake >>"$work/dpkg.log" 2>&1 ||
        { cat "$work/dpkg.log" >&2; exit 1; }
    left=$(find "$root/usr" -type f 2>/dev/null || true)
    [ -z "$left" ] || fail "files left after removing the package: $left"
    [ -z "$info" ] && fail "dpkg-deb -I shows nothing"
fi

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed ($mode)" >&2
    exit 1
fi
echo "installed, played a turn and removed cleanly ($mode)"
