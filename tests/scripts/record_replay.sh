#!/usr/bin/env bash
# --record writes a run's touches as an input script whose header names the scene, seed, clock,
# screen size, frame time and frame count; --input of that script alone plays the same run
# (the same last frame), and an option on the command line wins over the header.
set -euo pipefail
floe=$1
src=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$floe" --headless --scene Sandbox --seed 5 --size 600x1000 --frames 200 \
  --input "$src/content/boards/sandbox_snap.input" --record "$work/run.input" \
  --data-dir "$work/a" --screenshot "$work/a.png"
for name in scene seed clock size dt frames; do
  grep -q "^#! $name " "$work/run.input" || { echo "the recording has no $name"; exit 1; }
done
grep -q "^#! size 600x1000$" "$work/run.input"
grep -q " down 0 " "$work/run.input" || { echo "the recording holds no touch"; exit 1; }

"$floe" --headless --input "$work/run.input" --data-dir "$work/b" --screenshot "$work/b.png"
cmp "$work/a.png" "$work/b.png" || { echo "the replay ended on another frame"; exit 1; }

"$floe" --headless --input "$work/run.input" --frames 60 --data-dir "$work/c" --screenshot "$work/c.png"
if cmp -s "$work/a.png" "$work/c.png"; then echo "--frames did not win over the header"; exit 1; fi
echo "the recorded run replays to the same last frame"
