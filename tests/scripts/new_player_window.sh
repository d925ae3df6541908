#!/usr/bin/env bash
# A new player with a mouse at the game's window on a virtual X display: the consent, the offer
# of the tutorial taken, the tutorial's welcome and its first block dragged, the way back, then
# the carousel stepped to Selkie and Selkie unlocked with the fish of a prepared save, and Quit.
# The save file and the log show that each click landed. Positions are those of a 540 x 960
# window (half the 1080 x 1920 reference canvas).
set -euo pipefail
floe=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
source "$(dirname "$0")/lib/window_player.sh"
require_window_tools
data="$work/data"
mkdir -p "$data"
save="$data/newPlayerData.qelm"

# A new player (the tutorial not finished) who has 1200 fish.
prepare_player "$floe" "$data" 1200 False

{
  window_script_head
  cat <<'SH'
sleep 1
click 270 715   # the consent panel's ACCEPT
click 270 588   # the offer's PLAY THE TUTORIAL
click 270 480   # the welcome: any touch
# The long block, pressed, dragged into the gap above the start and let go (the board is drawn
# below the 90-pixel band across the top).
xdotool mousemove --window "$window" 45 370 mousedown 1
for step in $(seq 1 12); do
  xdotool mousemove --window "$window" $((45 + step * 15)) $((370 + step * 15 / 2))
  sleep 0.05
done
xdotool mouseup 1
sleep 2
click 48 45     # the tutorial's way back to the main screen, in its top band
click 490 482   # the carousel's next arrow: Selkie
sleep 1
click 270 705   # UNLOCK, for 1000 of the 1200 fish
click 457 825   # More
click 392 675   # Quit
SH
  window_script_quit_check 50
} >"$work/clicks.sh"
timeout 90 xvfb-run -a -s "-screen 0 800x1100x24" bash "$work/clicks.sh" "$floe" "$data"

fail() { echo "$1"; cat "$data/log.txt"; exit 1; }
entries=$(grep -c '^Selected character 0$' "$data/log.txt" || true)
[ "$entries" -eq 2 ] || fail "the main screen was entered $entries times, not twice (start, back from the tutorial)"
grep -q '^Selected character 1$' "$data/log.txt" || fail "the next arrow did not select Selkie"
"$floe" save dump "$save" >"$work/after.json"
python3 - "$work/after.json" <<'PY' || fail "Selkie was not unlocked for 1000 fish"
import json, sys
record = json.load(open(sys.argv[1]))
sys.exit(0 if record["characters"][1] and record["fish"] == 200 else 1)
PY
echo "new player's path in a window: ok"
