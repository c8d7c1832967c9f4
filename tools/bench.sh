#!/usr/bin/env bash
# Runs every benchmark of a build folder, one after the other, then plays the window under a
# virtual display (bench/window-bench.sh) at 1280x720 and 1920x1080.
#
#   tools/bench.sh BUILD_DIR
set -euo pipefail
build=${1:?usage: $0 BUILD_DIR}
here=$(cd "$(dirname "$0")/.." && pwd)
bash "$here/tools/install-deps.sh" --bench
(
    export SDL_VIDEODRIVER=offscreen
    export SDL_AUDIODRIVER=dummy
    for bench in ArtBench SoundBench StartupBench RenderBench TurnBench SaveBench BotGameBench; do
        if [ ! -x "$build/$bench" ]; then
            echo "error: $build/$bench is missing (build it first: make build-release)" >&2
            exit 2
        fi
        echo "== $bench"
        "$build/$bench"
    done
)
for size in 1280x720 1920x1080; do
    echo "== the window at $size"
    bash "$here/bench/window-bench.sh" "$build/capstake" "$size" 10
done
