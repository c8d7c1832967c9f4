#!/usr/bin/env bash
# Runs clang-tidy with the repository's .clang-tidy over every source file under src/, using the
# compile commands of a build folder, and fails when it reports anything.
#
#   tools/tidy.sh BUILD_DIR [JOBS]
set -euo pipefail

if [ $# -lt 1 ] || [ $# -gt 2 ]; then
    echo "usage: $0 BUILD_DIR [JOBS]" >&2
    exit 2
fi
build=$1
jobs=${2:-$(nproc)}
root=$(cd "$(dirname "$0")/.." && pwd)

if ! command -v clang-tidy-14 >/dev/null 2>&1 && ! command -v clang-tidy >/dev/null 2>&1; then
    bash "$root/tools/install-deps.sh" clang-tidy
fi
tidy=$(command -v clang-tidy-14 || command -v clang-tidy)

database=$build/compile_commands.json
if [ ! -f "$database" ]; then
    echo "error: $database is missing (configure the build first: make build-test)" >&2
    exit 2
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The build is made by g++: clang knows neither -fcoroutines (C++20 brings coroutines) nor
# -Wshadow=local, and the compiler's own warnings are the build's business, not the linter's.
sed -e 's/ -fcoroutines//g' -e 's/ -Wshadow=local//g' -e 's/ -Werror//g' "$database" \
    >"$work/compile_commands.json"

mapfile -t files < <(sed -n 's/^[[:space:]]*"file": "\(.*\)",\{0,1\}$/\1/p' "$database" |
    grep "^$root/src/" | sort -u)
if [ ${#files[@]} -eq 0 ]; then
    echo "error: $database names no file under $root/src" >&2
    exit 2
fi

# One log per file, so reports running side by side do not interleave.
export tidy work
printf '%s\0' "${files[@]}" | xargs -0 -n 1 -P "$jobs" sh -c '
    log="$work/$(printf "%s" "$1" | tr "/" "_").log"
    "$tidy" -p "$work" --quiet --warnings-as-errors="*" "$1" >"$log" 2>&1 || echo "$1" >>"$work/failed"
' tidy || true

cat "$work"/*.log | grep -v '^[0-9]* warnings\? \(and [0-9]* errors\? \)\?generated\.$' || true
if [ -s "$work/failed" ]; then
    echo "clang-tidy reported on $(sort -u "$work/failed" | wc -l) of ${#files[@]} files" >&2
    exit 1
fi
echo "clang-tidy: ${#files[@]} files clean"
