#!/usr/bin/env bash
# Builds the browser game: the libraries once (tools/web/build-libs.sh), then the game with
# emcmake into the web build folder, without worker threads (a page would need cross-origin
# isolation for them).
#
#   tools/web/build-web.sh DEPS_DIR BUILD_DIR [JOBS] [WERROR]
set -euo pipefail

root="$(cd "$(dirname "$0")/../.." && pwd)"
deps=$1
build=$2
jobs=${3:-$(nproc)}
werror=${4:-OFF}

# Emscripten's own cache is the one it ships (an empty one would try to download), and its
# node finds the JavaScript modules it needs in Debian's folder.
unset EM_CACHE
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"

bash "$root/tools/web/build-libs.sh" "$deps" "$jobs"
prefix="$(cd "$deps" && pwd)/prefix"
emcmake cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DCMAKE_PREFIX_PATH="$prefix" \
    -DCMAKE_FIND_ROOT_PATH="$prefix" -DCAPSTAKE_WEB_FONT_DIR="$prefix/share/fonts" \
    -DCAPSTAKE_THREADS=OFF -DCAPSTAKE_WERROR="$werror" >/dev/null
cmake --build "$build" -j "$jobs"
echo "The browser game is in $build; make web-serve serves it on http://localhost:8080/."
