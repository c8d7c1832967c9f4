#!/usr/bin/env bash
# Plays GAMES seeded games of TURNS turns with the bot, JOBS at a time, each checking the game's
# invariants after every turn (the driver's "bot TURNS check"), and pauses once at the end so
# that the last checkpoint is written and read back: tools/soak.sh BINARY GAMES TURNS JOBS
# Meant for the sanitizer build: any report of AddressSanitizer or UBSan fails its game.
set -uo pipefail
bin=$1
games=${2:-200}
turns=${3:-500}
jobs=${4:-2}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1

play() {
    local seed=$1 dir="$work/$1"
    mkdir -p "$dir"
    printf 'bot %s check\npause\nquit\n' "$turns" |
        "$bin" --headless --seed "$seed" --scene MainGame --data-dir "$dir/data" --script - \
            >/dev/null 2>"$dir/err" &&
        printf 'frames 3\ncheck\nquit\n' |
            "$bin" --headless --seed "$seed" --scene MainGame --data-dir "$dir/data" --script - \
                >"$dir/resumed" 2>>"$dir/err"
    local status=$?
    if ((status != 0)) || [[ -s "$dir/err" ]]; then
        echo "game $seed failed (status $status):"
        head -n 30 "$dir/err"
        return 1
    fi
    rm -rf "$dir"
}
export -f play
export bin turns work

start=$(date +%s)
# Appending: opening standard error afresh would cut a log file that both streams are written to.
failed=$(seq 1 "$games" | xargs -P "$jobs" -I{} bash -c 'play {} || true' | tee -a /dev/stderr |
    grep -c '^game .* failed')
echo "soak: $games games of $turns turns, invariants checked after every turn, $failed failed," \
    "in $(($(date +%s) - start)) s"
((failed == 0))
