#!/usr/bin/env bash
# A level file given with --level is read before the game starts: a broken one prints its first
# fault as FILE:LINE:COLUMN: message (an unreadable one FILE: message) on stderr and exits 1,
# headless and in a window alike, with no scene started; a good one plays. A row of the wrong
# width is named at its first column that differs from the first row.
set -euo pipefail
floe=$1
src=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
command -v xvfb-run >/dev/null || { echo "xvfb-run is missing: run tools/install-deps.sh"; exit 1; }

# name | file text | the position the message must name
cases=(
  "unknown|origin: 1 0\n======\n..?...\n..P...\n|3:3"
  "narrow|origin: 1 0\n======\n..#..\n..P...\n|3:6"
  "wide|origin: 1 0\n======\n..#....\n..P...\n|3:7"
  "two-starts|origin: 1 0\n======\n..P...\n..P...\n|4:3"
)
check() {  # NAME FILE POSITION MODE (headless|window)
  local name=$1 file=$2 at=$3 mode=$4 rc=0
  local run=("$floe" --scene CampaignLevel --level "$file" --frames 10 --data-dir "$work/d-$name-$mode")
  if [ "$mode" = headless ]; then
    timeout 30 "${run[@]}" --headless >"$work/out" 2>"$work/err" || rc=$?
  else
    timeout 30 xvfb-run -a "${run[@]}" >"$work/out" 2>"$work/err" || rc=$?
  fi
  [ "$rc" = 1 ] || { echo "$name ($mode): exit $rc, not 1"; cat "$work/err"; exit 1; }
  local where="$file:$at: "
  [ -n "$at" ] || where="$file: "  # a file that cannot be read has no line to name
  grep -qF "$where" "$work/err" || { echo "$name ($mode): no '$where' on stderr"; cat "$work/err"; exit 1; }
  [ "$(grep -c . "$work/err")" = 1 ] || { echo "$name ($mode): more than the one line"; cat "$work/err"; exit 1; }
}
for entry in "${cases[@]}"; do
  IFS='|' read -r name text at <<<"$entry"
  printf "$text" >"$work/$name.txt"
  for mode in headless window; do check "$name" "$work/$name.txt" "$at" "$mode"; done
done
check missing "$work/no-such-level.txt" "" headless

"$floe" --headless --scene CampaignLevel --level "$src/content/levels/Tutorial1.txt" --frames 10 \
  --data-dir "$work/good" --summary >"$work/good.json"
grep -q '"scene":"CampaignLevel"' "$work/good.json" || { echo "a good level did not play"; cat "$work/good.json"; exit 1; }
echo "a broken level file is refused with its position and exit 1, headless and in a window"
