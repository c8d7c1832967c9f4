#!/usr/bin/env bash
# Starts the game in a window. With no display at all (a bare server) it says so and uses a
# virtual one, so `make play` still runs to the first frame.
set -euo pipefail
binary=$1
shift
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "No display found: playing under a virtual X display (xvfb-run)."
    exec xvfb-run -a -s "-screen 0 1920x1080x24" "$binary" "$@"
fi
exec "$binary" "$@"
