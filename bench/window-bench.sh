#!/usr/bin/env bash
# Plays the game in a real window under a virtual X display and reads its CPU time and resident
# memory from outside the process, the way a player's desktop would see it.
#
#   bench/window-bench.sh BINARY [SIZE] [SECONDS]
#
# Three runs, each a fresh game (seed 7, its own data folder):
#   idle   the table as dealt, nobody touching it, for SECONDS (default 10): CPU share of one
#          core and resident memory, both read from /proc
#   busy   a card held and carried round the table, the tabs switched and a pitch deck opened,
#          driven by xdotool: resident memory at its peak and the frame figures
#   start  time from the process starting to its first present (printed by --frame-stats),
#          the median of five starts
# SIZE is the window's size (default 1280x720).
set -euo pipefail
binary=$(realpath "${1:?usage: $0 BINARY [SIZE] [SECONDS]}")
size=${2:-1280x720}
seconds=${3:-10}
width=${size%x*}
height=${size#*x}

for tool in Xvfb xdotool; do
    if ! command -v "$tool" >/dev/null; then
        echo "error: $tool is missing (tools/install-deps.sh --bench installs it)" >&2
        exit 2
    fi
done

work=$(mktemp -d)
xvfb_pid=
game_pid=
cleanup() {
    [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# A display number nobody uses.
display=90
while [ -e "/tmp/.X$display-lock" ] || [ -e "/tmp/.X11-unix/X$display" ]; do
    display=$((display + 1))
done
Xvfb ":$display" -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do
    [ -e "/tmp/.X11-unix/X$display" ] && break
    sleep 0.05
done
export DISPLAY=":$display"
export SDL_AUDIODRIVER=dummy
unset SDL_VIDEODRIVER

ticks=$(getconf CLK_TCK)
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
kb() { awk -v key="$2:" '$1 == key { print $2 }' "/proc/$1/status"; }

start_game() {
    local name=$1
    mkdir -p "$work/$name"
    "$binary" --windowed "$size" --seed 7 --data-dir "$work/$name" --frame-stats \
        >"$work/$name.out" 2>"$work/$name.err" &
    game_pid=$!
    # The window is up, the first row is dealt and the morning paper is in.
    for _ in $(seq 200); do
        xdotool search --pid "$game_pid" >/dev/null 2>&1 && break
        sleep 0.05
    done
    sleep 4
    window=$(xdotool search --pid "$game_pid" | head -1)
    click 1059 976  # the paper's Close
    sleep 1
}

stop_game() {
    kill -TERM "$game_pid"
    wait "$game_pid" || true
    game_pid=
}

# Window pixels of a point of the 1920x1080 layout (y down from the top-left), letterboxed.
point() {
    awk -v w="$width" -v h="$height" -v x="$1" -v y="$2" 'BEGIN {
        k = (w / h > 16 / 9) ? h / 1080 : w / 1920
        ox = (w - 1920 * k) / 2; oy = (h - 1080 * k) / 2
        printf "%d %d", ox + x * k, oy + y * k }'
}

click() {
    local p
    p=$(point "$1" "$2")
    xdotool mousemove --window "$window" ${p% *} ${p#* } click 1
}

echo "window $size, $(basename "$binary"), idle for ${seconds}s"

start_game idle
xdotool mousemove --window "$window" 5 5
sleep 1
before=$(cpu_ticks "$game_pid")
sleep "$seconds"
after=$(cpu_ticks "$game_pid")
idle_rss=$(kb "$game_pid" VmRSS)
stop_game
awk -v d="$((after - before))" -v t="$ticks" -v s="$seconds" \
    'BEGIN { printf "idle table: %.2f %% of one core over %d s\n", 100 * d / t / s, s }'
echo "idle table: resident memory $((idle_rss / 1024)) MB"
grep -h "frames\|start-up" "$work/idle.err" | sed 's/^/idle table: /'

start_game busy
x_of() { echo "$1" | cut -d' ' -f1; }
y_of() { echo "$1" | cut -d' ' -f2; }
# The tabs down the left: markets, firm, back to the deals.
for tab in 218 680 449; do
    click 100 "$tab"
    sleep 1
done
# Hold the middle card of the row and carry it round in circles, then put it back.
card=$(point 864 712)
xdotool mousemove --window "$window" $(x_of "$card") $(y_of "$card") mousedown 1
for turn in $(seq 3); do
    for step in $(seq 0 35); do
        p=$(awk -v s="$step" -v c="$card" 'BEGIN { split(c, a, " ");
            printf "%d %d", a[1] + 120 * cos(s / 36 * 6.2832), a[2] + 80 * sin(s / 36 * 6.2832) }')
        xdotool mousemove --window "$window" $(x_of "$p") $(y_of "$p")
        sleep 0.03
    done
done
xdotool mousemove --window "$window" $(x_of "$card") $(y_of "$card") mouseup 1
sleep 2
busy_rss=$(kb "$game_pid" VmHWM)
stop_game
echo "busy table: peak resident memory $((busy_rss / 1024)) MB"
grep -h "frames\|start-up\|step\|present" "$work/busy.err" | sed 's/^/busy table: /'

starts=()
for run in 1 2 3 4 5; do
    mkdir -p "$work/start$run"
    "$binary" --windowed "$size" --seed 7 --data-dir "$work/start$run" --frame-stats \
        >/dev/null 2>"$work/start$run.err" &
    game_pid=$!
    sleep 1.5
    stop_game
    starts+=("$(sed -n 's/^start-up to the first present: \([0-9]*\) ms$/\1/p' "$work/start$run.err")")
done
echo "start-up to the first present: median $(printf '%s\n' "${starts[@]}" | sort -n | sed -n 3p) ms of ${starts[*]} ms"
