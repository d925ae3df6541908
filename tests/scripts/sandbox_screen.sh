#!/usr/bin/env bash
# Plays the sandbox's snap script and checks what the screen shows, headless and in a window on
# a virtual X display of another shape: before the drag block a floats at x = 6 and x = 3 is
# water; held on frame 100 its markers are green at x = 4; in the frame of the snap the block is
# board ice at x = 3; after the climb the camera has followed the character up five cells
# (tests/scripts/sandbox_view.py reads the PNGs).
set -euo pipefail
floe=$1
src=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
script="$src/content/boards/sandbox_snap.input"
# The drag starts on frame 80 and lets go on frame 111; the climb is over by frame 311.
frames=(75 100 111 330)

shots() {  # shots NAME [runner and options...]: the screenshots of one way of running
  local name=$1 pngs=()
  shift
  for n in "${frames[@]}"; do
    pngs+=("$work/$name-$n.png")
    "$@" --scene Sandbox --dt 0.02 --frames "$n" --input "$script" --data-dir "$work/data-$name" \
      --screenshot "${pngs[-1]}"
  done
  echo "== $name"
  python3 "$src/tests/scripts/sandbox_view.py" "${pngs[@]}" || { echo "the $name screen is wrong"; exit 1; }
}

shots headless "$floe" --headless
command -v xvfb-run >/dev/null || { echo "xvfb-run is missing: run tools/install-deps.sh"; exit 1; }
shots window xvfb-run -a -s "-screen 0 1280x1024x24" "$floe" --size 600x1000
