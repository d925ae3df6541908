#!/usr/bin/env bash
# The Sandbox runs 120 frames without a window and its last frame is saved as a PNG of the
# screen's size that shows something; a screenshot that cannot be written fails the run.
set -euo pipefail
floe=$1
src=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$floe" --headless --scene Sandbox --frames 120 --data-dir "$work/data" \
  --screenshot "$work/out.png"
read -r width height colours lit < <(python3 "$src/tests/scripts/png_stats.py" "$work/out.png")
echo "headless screenshot: ${width}x${height}, $colours colours, $lit lit pixels"
[ "$width" = 540 ] && [ "$height" = 960 ] || { echo "wrong size"; exit 1; }
[ "$lit" -gt 0 ] || { echo "the screenshot is blank"; exit 1; }

if "$floe" --headless --frames 1 --data-dir "$work/data" --screenshot "$work/none/out.png"; then
  echo "a screenshot into a missing folder did not fail the run"
  exit 1
fi
