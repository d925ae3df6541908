#!/usr/bin/env bash
# A person with a mouse at the game's window on a virtual X display: the consent comes first
# and is accepted, the shop opens from the main screen, the first upgrade is bought with the
# fish of a prepared save, the back button returns to the main screen, play and the endless
# choice start a run, its pause panel's sound switch mutes everything and its home button
# returns, and the extra options' Quit ends the game. The settings, the analytics and the save
# file show that each click landed. Positions are those of a 540 x 960 window (half the 1080 x 1920 reference canvas).
set -euo pipefail
floe=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
source "$(dirname "$0")/lib/window_player.sh"
require_window_tools
data="$work/data"
mkdir -p "$data"
save="$data/newPlayerData.qelm"

# A player with 500 fish who has played the tutorial (no offer of it opens).
prepare_player "$floe" "$data" 500 True
# The endless run unlocks with the tutorial; until the campaign's trigger sets it, a player's
# settings do.
echo '{"TutorialDone": 1}' >"$data/settings.json"

# Two seconds a click: a sanitized build on a busy two-core machine needs them for a scene load.
{
  window_script_head
  cat <<'SH'
CLICK_PAUSE=2
sleep 2
click 270 715   # the consent panel's ACCEPT
click 82 825    # Shop
click 432 309   # the first upgrade's price button (Slow thaw, 100 fish)
click 47 50     # back to the main screen
click 270 680   # PLAY opens the choice
click 270 525   # ENDLESS starts a run
click 487 47    # the run's pause button
click 225 665   # the pause panel's sound switch: effects and music off together
click 270 570   # HOME
click 457 825   # More
click 392 675   # Quit
SH
  window_script_quit_check 100
} >"$work/clicks.sh"
timeout 180 xvfb-run -a -s "-screen 0 800x1100x24" bash "$work/clicks.sh" "$floe" "$data"

fail() { echo "$1"; cat "$data/log.txt"; exit 1; }
grep -q '"GDPRAccepted": *1' "$data/settings.json" || fail "the consent was not stored"
grep -q '"Opened Shop"' "$data/analytics.jsonl" || fail "the shop did not open"
grep -q '"UpgradeTemperature level 1"' "$data/analytics.jsonl" || fail "no upgrade was bought"
"$floe" save dump "$save" >"$work/after.json"
python3 - "$work/after.json" <<'PY' || fail "the save does not hold the purchase"
import json, sys
record = json.load(open(sys.argv[1]))
assert record["fish"] == 400, record["fish"]
assert record["upgradesLevels"][1] == 1, record["upgradesLevels"]
PY
grep -q '"EFXMuted": *1' "$data/settings.json" || fail "the run's sound switch was not pressed"
grep -q '"MusicMuted": *1' "$data/settings.json" || fail "the run's sound switch left the music on"
grep -q "^Quit$" "$data/log.txt" || fail "the game did not quit from its own button"
echo "clicked through consent, shop, upgrade, back, a run paused and left, and quit"
