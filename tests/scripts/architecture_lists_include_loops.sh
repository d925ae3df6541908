#!/usr/bin/env bash
# ARCHITECTURE.md says what the code does: every include between two game folders that
# tools/include-loops prints as part of a loop is listed there as "`from/` → `to/`", and every
# listed one is still printed (a list that outlived its includes is no better than none).
set -euo pipefail
src=$2
printed=$(python3 "$src/tools/include-loops" "$src" 2>&1 | sed -nE 's#^  ([a-z]+)/.* includes ([a-z]+)/.*#\1 \2#p' | sort -u)
listed=$(sed -nE 's#^\| `([a-z]+)/` → `([a-z]+)/` \|.*#\1 \2#p' "$src/ARCHITECTURE.md" | sort -u)
[ -n "$printed" ] || { echo "tools/include-loops printed no include of a loop"; exit 1; }
missing=$(comm -23 <(echo "$printed") <(echo "$listed"))
stale=$(comm -13 <(echo "$printed") <(echo "$listed"))
[ -z "$missing" ] || { echo "ARCHITECTURE.md does not list:"; echo "$missing"; exit 1; }
[ -z "$stale" ] || { echo "ARCHITECTURE.md lists includes that are gone:"; echo "$stale"; exit 1; }
echo "ARCHITECTURE.md lists the $(echo "$printed" | wc -l) includes of the game's loops"
