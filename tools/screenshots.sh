#!/usr/bin/env bash
# Photographs the game's screens without a window: every script in tools/screenshots/ is a
# headless driver script whose "screenshot @OUT@/NAME.png" lines write the named states of a
# scene into OUTDIR.
#
#   tools/screenshots.sh BINARY OUTDIR [GAME OPTIONS...]
#
# Options after OUTDIR go to every run, e.g. --larger-text to see every screen with the larger
# text.
set -euo pipefail

if [ $# -lt 2 ]; then
    echo "usage: $0 BINARY OUTDIR [GAME OPTIONS...]" >&2
    exit 2
fi
binary=$1
outdir=$2
shift 2
game_options=("$@")
scripts_dir=$(cd "$(dirname "$0")/screenshots" && pwd)

if [ ! -x "$binary" ]; then
    echo "error: $binary is not an executable (build it first: make build-release)" >&2
    exit 2
fi
# An output folder that is itself the placeholder (or empty) would leave a folder called @OUT@.
case "$outdir" in
    "" | *@OUT@*)
        echo "error: the output folder \"$outdir\" is not filled in: name a real folder, e.g. build/screenshots" >&2
        exit 2
        ;;
esac
mkdir -p "$outdir"
outdir=$(cd "$outdir" && pwd)
# The folder as a sed replacement: its backslashes, bars and ampersands taken literally.
outdir_sed=$(printf '%s' "$outdir" | sed 's/[\\|&]/\\&/g')

export SDL_VIDEODRIVER=offscreen
export SDL_AUDIODRIVER=dummy

shopt -s nullglob
scripts=("$scripts_dir"/*.txt)
if [ ${#scripts[@]} -eq 0 ]; then
    echo "error: no scripts in $scripts_dir" >&2
    exit 2
fi

failed=0
count=0
for script in "${scripts[@]}"; do
    name=$(basename "$script" .txt)
    # Every shot goes under @OUT@/: a script naming any other path would write wherever it is run.
    stray=$(grep -nE '^[[:space:]]*screenshot([[:space:]]|$)' "$script" |
        grep -vE ':[[:space:]]*screenshot[[:space:]]+@OUT@/[^[:space:]]' || true)
    if [ -n "$stray" ]; then
        echo "FAILED $name: a screenshot line must write to @OUT@/NAME.png:" >&2
        printf '%s\n' "$stray" | sed 's/^/    line /' >&2
        failed=1
        continue
    fi
    log="$outdir/$name.log"
    # The seed makes every run draw the same screens; a script may name its own with a
    # "# seed: N" line.
    seed=$(sed -n 's/^# seed: \([0-9][0-9]*\)$/\1/p' "$script" | head -n 1)
    if ! sed "s|@OUT@|$outdir_sed|g" "$script" |
        "$binary" --headless --seed "${seed:-1}" ${game_options[@]+"${game_options[@]}"} \
            --script - >"$log" 2>&1; then
        echo "FAILED $name (see $log):" >&2
        sed 's/^/    /' "$log" >&2
        failed=1
        continue
    fi
    while read -r shot; do
        if [ -s "$shot" ]; then
            echo "wrote $shot"
            count=$((count + 1))
        else
            echo "MISSING $shot (from $name)" >&2
            failed=1
        fi
    done < <(sed -n "s|^[[:space:]]*screenshot[[:space:]]\{1,\}@OUT@|$outdir_sed|p" "$script")
    rm -f "$log"
done
echo "$count screenshots in $outdir"
exit $failed
