#!/usr/bin/env bash
# Two headless runs with the same seed, clock and input script draw the same frames and leave
# the same files in their data directories; the script does change the screen, so matching
# screenshots are not just two pictures of an idle board.
set -euo pipefail
floe=$1
src=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
script="$src/content/boards/sandbox_snap.input"

run() {  # run NAME FRAMES: one run into its own data directory
  "$floe" --headless --scene Sandbox --seed 7 --clock 638700000000000000 --frames "$2" \
    --input "$script" --data-dir "$work/$1" --screenshot "$work/$1.png"
}
run first 330
run second 330
run early 75

cmp "$work/first.png" "$work/second.png" || { echo "the same run drew different frames"; exit 1; }
diff -r "$work/first" "$work/second" || { echo "the same run left different files"; exit 1; }
if cmp -s "$work/first.png" "$work/early.png"; then
  echo "the input script changed nothing on the screen"
  exit 1
fi
echo "two runs with seed 7 drew the same last frame"
