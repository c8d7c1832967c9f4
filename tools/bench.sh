#!/usr/bin/env bash
# Runs every benchmark of a build folder, one after the other.
#
#   tools/bench.sh BUILD_DIR
set -euo pipefail
build=${1:?usage: $0 BUILD_DIR}
export SDL_VIDEODRIVER=offscreen
export SDL_AUDIODRIVER=dummy
for bench in ArtBench SoundBench StartupBench RenderBench TurnBench BotGameBench; do
    if [ ! -x "$build/$bench" ]; then
        echo "error: $build/$bench is missing (build it first: make build-release)" >&2
        exit 2
    fi
    echo "== $bench"
    "$build/$bench"
done
