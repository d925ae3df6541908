#!/usr/bin/env bash
# A campaign level in play shows the player's lives (with their gauge), fish and golden fish,
# current as the level changes them, and the active powerup's badge with the time freeze's
# frost, as the endless run does. Played headless through the real input path on a 540 x 960
# screen, over a player file written first: one drag snaps the block beside the penguin's
# floe, and the penguin walks over a fish onto a time freeze.
set -euo pipefail
floe=$1
src=$2
source "$src/tests/scripts/lib/player_file.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
clock=638700000000000000

cat >"$work/level.txt" <<'LEVEL'
name: Hud
origin: 1 0
pickups: on-ice
======
......
......
......
.T....
.F....
#P#.a.
LEVEL
python3 "$src/tests/scripts/lib/drag_script.py" >"$work/snap.input" <<'PLAN'
100 5 0 4 0
PLAN
: >"$work/none.input"

# lives, fish, golden fish | touches, frames | lives shown, fish shown, golden fish shown,
# gauge filled (of 1), badge and frost shown
cases=(
  "3 106 7|none 60|3 / 5|106|7|0.6|no"
  "5 106 7|none 60|5 / 5|106|7|1.0|no"
  "0 0 12|none 60|0 / 5|0|12|0.0|no"
  "2 106 7|snap 300|2 / 5|107|7|0.4|yes"
)
for entry in "${cases[@]}"; do
  IFS='|' read -r balances play lives fish gfish gauge badge <<<"$entry"
  read -r l f g <<<"$balances"
  read -r input frames <<<"$play"
  rm -rf "$work/data"
  player_file "$floe" "$work/data" "$clock" "lives=$l" "fish=$f" "Gfish=$g" "lifeAssignedAgo=0"
  "$floe" --headless --data-dir "$work/data" --clock "$clock" --scene CampaignLevel \
    --level "$work/level.txt" --input "$work/$input.input" --frames "$frames" \
    --ui-dump "$work/ui.json" >/dev/null
  python3 - "$work/ui.json" "$entry" "$lives" "$fish" "$gfish" "$gauge" "$badge" <<'PY'
import json, sys
ui, case, lives, fish, gfish, gauge, badge = sys.argv[1:]
elements = {e["path"]: e for e in json.load(open(ui))["elements"]}
text = lambda path: elements.get(path, {}).get("text")
got = [text("GameUI/Balances/Lives/LivesCount"), text("GameUI/Balances/Fish/FishCount"),
       text("GameUI/Balances/GoldenFish/GoldenFishCount")]
assert got == [lives, fish, gfish], f"{case}: the balances read {got}"
# The fill grows from the gauge's left end to the value.
gaugeRect = elements["GameUI/Balances/LivesGauge"]["rect"]
fill = elements.get("GameUI/Balances/LivesGauge/Fill", {"rect": [0, 0, 0, 0]})["rect"]
filled = fill[2] / gaugeRect[2]
assert abs(filled - float(gauge)) < 0.05, f"{case}: the gauge is {filled:.2f} full"
shown = all(p in elements for p in ("PickupsUI/PowerupBadge", "PickupsUI/PowerupBadge/PowerupIcon",
                                    "PickupsUI/TimeFreezeEffect"))
assert shown == (badge == "yes"), f"{case}: the badge is {'shown' if shown else 'hidden'}"
PY
done
echo "the level screen shows the lives, the balances and the powerup badge while it is played"
