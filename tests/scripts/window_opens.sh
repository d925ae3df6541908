#!/usr/bin/env bash
# The game opens its window on a virtual X display (with whatever sound the machine has, or
# none), runs 30 frames, quits in order and leaves a screenshot of the window's size that
# shows something.
set -euo pipefail
floe=$1
src=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
command -v xvfb-run >/dev/null || { echo "xvfb-run is missing: run tools/install-deps.sh"; exit 1; }

xvfb-run -a "$floe" --frames 30 --size 600x1000 --data-dir "$work/data" \
  --screenshot "$work/window.png"
[ -s "$work/window.png" ] || { echo "no screenshot written"; exit 1; }
read -r width height colours lit < <(python3 "$src/tests/scripts/png_stats.py" "$work/window.png")
echo "window screenshot: ${width}x${height}, $colours colours, $lit lit pixels"
[ "$width" = 600 ] && [ "$height" = 1000 ] || { echo "wrong size"; exit 1; }
[ "$lit" -gt 0 ] || { echo "the screenshot is blank"; exit 1; }
