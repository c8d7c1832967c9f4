#!/usr/bin/env bash
# Removes what an install wrote, as listed in its install manifest, and the folders it made
# that are left empty. Files the manifest does not list are never touched.
#
#   packaging/uninstall.sh INSTALL_MANIFEST
set -euo pipefail

if [ $# -ne 1 ]; then
    echo "usage: $0 INSTALL_MANIFEST" >&2
    exit 2
fi
manifest=$1
if [ ! -f "$manifest" ]; then
    echo "error: $manifest does not exist: nothing was installed from this build" >&2
    exit 1
fi

removed=0
folders=()
while IFS= read -r file || [ -n "$file" ]; do
    [ -n "$file" ] || continue
    if [ -e "$file" ] || [ -L "$file" ]; then
        rm -f -- "$file"
        removed=$((removed + 1))
    fi
    folders+=("$(dirname -- "$file")")
done <"$manifest"

# The game's own folders (share/capstake, its docs) go too once empty, deepest first; shared ones
# such as bin/ or share/icons/ stay, whatever they hold.
if [ ${#folders[@]} -gt 0 ]; then
    printf '%s\n' "${folders[@]}" | { grep -E '/share/(doc/)?capstake(/|$)' || true; } |
        sort -u | awk '{ print length, $0 }' | sort -rn | cut -d' ' -f2- |
        while IFS= read -r folder; do
            while [ -d "$folder" ] && rmdir -- "$folder" 2>/dev/null; do
                case "$folder" in
                    */share/capstake/* | */share/doc/capstake/*) folder=$(dirname -- "$folder") ;;
                    *) break ;;
                esac
            done
        done
fi
echo "removed $removed files"
