#!/usr/bin/env bash
# Kills a headless seeded game with SIGKILL at random moments, KILLS times, on one data folder:
#   tools/kill-test.sh BINARY [KILLS] [SEED]
# Every restart first checks the game it resumes (the driver's check: each company in exactly
# one place, cash finite, no record of a live company in the pool, turns and history agreeing)
# and then lets the bot play on until the next kill. A restart that reports a damaged file, or
# whose check fails, is a fault. Every 300 turns the folder is emptied and a new game begins.
set -uo pipefail
bin=$1
kills=${2:-1000}
seed=${3:-7}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
data="$work/data"
mkdir -p "$data"
printf 'frames 3\ncheck\nbot 1000000\n' >"$work/script"

checked=0
damaged=0
inconsistent=0
games=1
maxTurns=0
RANDOM=$seed
start=$(date +%s)
for ((i = 1; i <= kills; i++)); do
    "$bin" --headless --seed $((seed + i)) --scene MainGame --data-dir "$data" \
        --script "$work/script" >"$work/out" 2>"$work/err" &
    pid=$!
    # Anywhere from start-up to a few dozen turns in.
    sleep "0.$(printf '%03d' $((RANDOM % 400 + 20)))"
    kill -KILL "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    if grep -qE "could not be read|moved to|damaged" "$work/err"; then
        damaged=$((damaged + 1))
        echo "kill $i: a damaged file was reported:" >&2
        cat "$work/err" >&2
    fi
    if grep -q '"check":false' "$work/out"; then
        inconsistent=$((inconsistent + 1))
        echo "kill $i: the resumed game is not consistent:" >&2
        cat "$work/err" >&2
    fi
    if turns=$(grep -o '"check":true,"turns":[0-9]*' "$work/out" | grep -o '[0-9]*$'); then
        checked=$((checked + 1))
        ((turns > maxTurns)) && maxTurns=$turns
        if ((turns >= 300)); then
            rm -rf "$data"
            mkdir -p "$data"
            games=$((games + 1))
        fi
    fi
done
echo "kills: $kills, restarts checked: $checked, damaged files: $damaged," \
    "inconsistent resumes: $inconsistent, games: $games, furthest turn resumed: $maxTurns," \
    "in $(($(date +%s) - start)) s"
((damaged == 0 && inconsistent == 0))
