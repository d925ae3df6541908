#!/usr/bin/env bash
# A new player's first campaign level, played headless through the real input path: on the
# map a touch on level 1 opens its start panel and a touch on PLAY starts it; six drags lay
# Tutorial1's blocks the way that takes all three stars; the victory panel shows three full
# stars, MAP goes back to the map, and level 1's button shows its three stars with level 2
# unlocked. The campaign and player files hold the finish and the bonus. Positions are those of
# a 540 x 960 screen.
set -euo pipefail
floe=$1
src=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Tutorial1's floes and blocks are in content/levels/Tutorial1.txt; the drags are in world
# units, each after the penguin has walked the last one.
python3 "$src/tests/scripts/lib/drag_script.py" >"$work/play.input" <<'PLAN'
# the map: level 1, then PLAY on its start panel
40 tap 270 830
80 tap 270 626
# the level, from frame 83 on: each block beside the ice the penguin has reached
170 4 1 3 1
280 1 3 3 3
390 2 5 3 5
500 3 7 4 7 4 6
610 5 8 6 8 6 7
720 1 7 5 7 5 8 6 8
# the victory panel's MAP
1000 tap 270 652
PLAN

play() {  # FRAMES DATA-DIR SCREENSHOT
  "$floe" --headless --no-ads --log --seed 1 --clock 638700000000000000 --scene Campaign \
    --data-dir "$2" --input "$work/play.input" --frames "$1" --screenshot "$3" 2>"$2.log"
}
fail() { echo "$1"; tail -n 20 "$work/map.log"; exit 1; }

play 990 "$work/victory" "$work/victory.png"
play 1100 "$work/map" "$work/map.png"

grep -q "^Go to level1$" "$work/map.log" || fail "the map's level button was not pressed"
grep -q "^EndReached$" "$work/map.log" || fail "the level's end line was not reached"

# Gold where a full star is drawn, the panel's or the button's blue where it is empty.
python3 - "$src/tests/scripts" "$work/victory.png" "$work/map.png" <<'PY' || fail "the stars are not shown"
import sys
sys.path.insert(0, sys.argv[1])
from png_stats import read_png

def gold(path, points):
    w, h, px = read_png(path)
    return [px[y * w + x][0] > 200 and px[y * w + x][2] < 200 for x, y in points]

victory = gold(sys.argv[2], [(174, 362), (269, 350), (364, 362)])
assert victory == [True] * 3, f"victory panel stars {victory}"
level1 = gold(sys.argv[3], [(247, 857), (270, 854), (293, 857)])
level2 = gold(sys.argv[3], [(353, 757), (376, 754), (399, 757)])
assert level1 == [True] * 3, f"level 1 button stars {level1}"
assert level2 == [False] * 3, f"level 2 button stars {level2}"
PY

"$floe" save dump "$work/map/campaignData1.qelm" >"$work/campaign.json"
"$floe" save dump "$work/map/newPlayerData.qelm" >"$work/player.json"
python3 - "$work/campaign.json" "$work/player.json" <<'PY' || fail "the save files do not hold the finish"
import json, sys
levels = json.load(open(sys.argv[1]))["levels"]
first, second = levels[0], levels[1]
assert first["LevelName"] == "Tutorial1" and first["Completed"] and first["Stars"] == 3, first
assert first["AwardsGiven"] == 3, first
assert not second["Locked"] and levels[2]["Locked"], levels[:3]
player = json.load(open(sys.argv[2]))
assert player["fish"] == 150, player["fish"]  # 50 a new star, no fish on the way
PY
echo "from the map into Tutorial1 and back: three stars on the victory panel and on the map"
