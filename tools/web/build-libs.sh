#!/usr/bin/env bash
# Builds the libraries the browser game links (SDL2, SDL2_ttf, SDL2_image, SDL2_mixer, Box2D,
# freetype) from Debian's source packages with emscripten, into a prefix under the build
# folder, copies the JSON library's headers there, and cuts the font down to the characters of
# European languages and the symbols the game uses (a fifth of its size, for the page's data). Each library is built once: a stamp in
# the prefix says it is done, and later runs only check. Emscripten's own ports are not used:
# they would be downloaded, and the machine may be offline.
#
#   tools/web/build-libs.sh BUILD_DIR [JOBS]
#   tools/web/build-libs.sh BUILD_DIR --check    exits 0 only when every library is built
set -euo pipefail

kLibraries=(json fonts sdl2 freetype box2d sdl2_ttf sdl2_image sdl2_mixer)
if [ "${2:-}" = "--check" ]; then
    for lib in "${kLibraries[@]}"; do
        [ -f "$1/prefix/.$lib.done" ] || exit 1
    done
    exit 0
fi

deps="$(mkdir -p "$1" && cd "$1" && pwd)"
jobs="${2:-$(nproc)}"
# Three libraries build at a time; together they keep to about the jobs asked for.
per_job=$(((jobs + 2) / 3))
sources="$deps/sources"
work="$deps/build"
prefix="$deps/prefix"
logs="$deps/logs"
mkdir -p "$sources" "$work" "$prefix" "$logs"

# Debian's emscripten works with the cache it ships; an empty cache of our own would make it
# try to download and fail.
unset EM_CACHE
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"

stamp() { echo "$prefix/.$1.done"; }

# The unpacked source folder of a Debian source package, fetched with apt-get source once.
source_folder() {
    local package=$1
    local found
    found=$(find "$sources" -maxdepth 1 -mindepth 1 -type d -name "${package}-[0-9]*" | head -n 1)
    if [ -z "$found" ]; then
        (cd "$sources" && apt-get source -qq "$package" >"$logs/source-$package.log" 2>&1) || {
            echo "error: apt-get source $package failed (see $logs/source-$package.log)." >&2
            echo "       The package lists need deb-src entries: run tools/install-deps.sh --web." >&2
            exit 1
        }
        found=$(find "$sources" -maxdepth 1 -mindepth 1 -type d -name "${package}-[0-9]*" | head -n 1)
    fi
    echo "$found"
}

# Configures, builds and installs one CMake project into the prefix; quiet unless it fails.
build_one() {
    local name=$1 package=$2
    shift 2
    if [ -f "$(stamp "$name")" ]; then
        return 0
    fi
    local src
    src=$(source_folder "$package")
    local started=$SECONDS
    echo "Building $name for the web from $(basename "$src") ..."
    rm -rf "$work/$name"
    if ! {
        emcmake cmake -S "$src" -B "$work/$name" -DCMAKE_BUILD_TYPE=Release \
            -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" \
            -DCMAKE_FIND_ROOT_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF "$@" &&
            cmake --build "$work/$name" -j "$per_job" &&
            cmake --install "$work/$name"
    } >"$logs/$name.log" 2>&1; then
        echo "error: building $name failed; the last lines of $logs/$name.log:" >&2
        tail -n 30 "$logs/$name.log" >&2
        exit 1
    fi
    touch "$(stamp "$name")"
    echo "  $name done in $((SECONDS - started)) s"
}

build_sdl2() {
    build_one sdl2 libsdl2 -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF
}

build_freetype() {
    build_one freetype freetype -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
        -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
}

build_box2d() {
    build_one box2d box2d -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF \
        -DBOX2D_BUILD_DOCS=OFF
}

build_ttf() {
    build_one sdl2_ttf libsdl2-ttf -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF \
        -DSDL2TTF_SAMPLES=OFF
}

# Only PNG is needed (writing the shared screenshot), through the built-in stb and miniz code.
build_image() {
    local formats=(AVIF BMP GIF JPG JXL LBM PCX PNM QOI SVG TGA TIF WEBP XCF XPM XV)
    local off=()
    for f in "${formats[@]}"; do
        off+=("-DSDL2IMAGE_$f=OFF")
    done
    build_one sdl2_image libsdl2-image -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_VENDORED=OFF \
        -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_PNG=ON \
        -DSDL2IMAGE_PNG_SAVE=ON "${off[@]}"
    # The installed package file asks for the PNG and JPEG libraries even though the stb
    # backend has none to link: drop those lookups.
    local config
    for config in "$prefix"/lib/cmake/SDL2_image/SDL2_image-config.cmake \
        "$prefix"/lib/cmake/SDL2_image/SDL2_imageConfig.cmake; do
        if [ -f "$config" ]; then
            sed -i -E 's/^([[:space:]]*)set\(SDL2IMAGE_(JPG|PNG)[[:space:]]+ON\)/\1set(SDL2IMAGE_\2 OFF)/' \
                "$config"
        fi
    done
}

# The game makes its sounds itself and hands the mixer raw samples: no music decoders.
build_mixer() {
    build_one sdl2_mixer libsdl2-mixer -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_DEPS_SHARED=OFF \
        -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF \
        -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=OFF \
        -DSDL2MIXER_WAVE=ON
}

# The JSON library is headers only: Debian's own headers and package files serve as they are.
copy_json() {
    if [ -f "$(stamp json)" ]; then
        return 0
    fi
    mkdir -p "$prefix/include" "$prefix/share/cmake"
    cp -r /usr/include/nlohmann "$prefix/include/"
    cp -r /usr/share/cmake/nlohmann_json "$prefix/share/cmake/"
    touch "$(stamp json)"
}

# Latin with its European extensions, punctuation, currency, letter-like signs, arrows,
# mathematical signs, shapes and symbols; anything else a player types shows as a box.
subset_fonts() {
    if [ -f "$(stamp fonts)" ]; then
        return 0
    fi
    local ranges="U+0020-007E,U+00A0-024F,U+2000-206F,U+20A0-20CF,U+2100-214F,U+2190-21FF"
    ranges+=",U+2200-22FF,U+25A0-25FF,U+2600-26FF,U+FFFD"
    mkdir -p "$prefix/share/fonts"
    local face
    for face in DejaVuSans DejaVuSans-Bold; do
        pyftsubset "/usr/share/fonts/truetype/dejavu/$face.ttf" --unicodes="$ranges" \
            --output-file="$prefix/share/fonts/$face.ttf" 2>>"$logs/fonts.log"
    done
    touch "$(stamp fonts)"
}

started=$SECONDS
copy_json
subset_fonts
# SDL2 and freetype first (the others build on them), side by side; then the rest.
pids=()
build_sdl2 &
pids+=($!)
build_freetype &
pids+=($!)
build_box2d &
pids+=($!)
for pid in "${pids[@]}"; do wait "$pid"; done
pids=()
build_ttf &
pids+=($!)
build_image &
pids+=($!)
build_mixer &
pids+=($!)
for pid in "${pids[@]}"; do wait "$pid"; done
if [ $((SECONDS - started)) -gt 1 ]; then
    echo "The web libraries are in $prefix ($((SECONDS - started)) s)."
fi
