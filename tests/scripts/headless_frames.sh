#!/usr/bin/env bash
# A headless run rasterises only what it is asked for: --frames-dir writes every frame as a
# numbered PNG, the last of them is the --screenshot of the same run, an earlier one differs
# (the snap script moves a block), and a run that only lays its frames out ends on the same
# screenshot.
set -euo pipefail
floe=$1
src=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
script="$src/content/boards/sandbox_snap.input"
frames=120

"$floe" --headless --scene Sandbox --seed 3 --frames $frames --input "$script" \
  --data-dir "$work/a" --frames-dir "$work/frames" --screenshot "$work/a.png"
"$floe" --headless --scene Sandbox --seed 3 --frames $frames --input "$script" \
  --data-dir "$work/b" --screenshot "$work/b.png"

count=$(find "$work/frames" -name 'frame-*.png' | wc -l)
[ "$count" -eq $frames ] || { echo "expected $frames frames, found $count"; exit 1; }
last=$(printf '%s/frames/frame-%06d.png' "$work" $frames)
python3 "$src/tests/scripts/png_stats.py" "$last" "$work/a.png" | awk '{ exit $5 != 0 }' ||
  { echo "the last numbered frame is not the screenshot"; exit 1; }
cmp "$work/a.png" "$work/b.png" || { echo "a run that drew no frames ends on another picture"; exit 1; }
first=$(printf '%s/frames/frame-%06d.png' "$work" 1)
python3 "$src/tests/scripts/png_stats.py" "$first" "$last" | awk '{ exit $5 == 0 }' ||
  { echo "the first and last frames are the same picture"; exit 1; }
echo "$count frames written; the last is the screenshot"
