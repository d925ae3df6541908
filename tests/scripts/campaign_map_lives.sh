#!/usr/bin/env bash
# The map's lives read "lives / maximum" on the top bar and on its panels, with the countdown in
# a label of its own, and follow a purchase at once. Touched as a player would on a 540 x 960
# screen, headless, over a player file written first: without lives, level 1's PLAY opens the
# extra-lives panel, whose first offer buys five lives for 20 golden fish.
set -euo pipefail
floe=$1
src=$2
source "$src/tests/scripts/lib/player_file.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
clock=638700000000000000
buy="40 270 830 80 270 626 120 270 495"  # frame x y: level 1, PLAY, BUY 5 LIVES

# lives, golden fish | touches | top bar lives, countdown, panel lives, golden fish after
cases=(
  "5 0|none|5 / 5|Full|5 / 5|0"
  "3 0|none|3 / 5|+1 in 11:58|3 / 5|0"
  "0 25|$buy|5 / 5|Full|5 / 5|5"
  "0 19|$buy|0 / 5|+1 in 11:58|0 / 5|19"
)
for entry in "${cases[@]}"; do
  IFS='|' read -r balances touches lives timer panel gfish <<<"$entry"
  read -r l g <<<"$balances"
  : >"$work/touches.input"
  if [ "$touches" != none ]; then
    read -ra t <<<"$touches"
    for ((i = 0; i < ${#t[@]}; i += 3)); do
      echo "${t[i]} down 0 ${t[i + 1]} ${t[i + 2]}" >>"$work/touches.input"
      echo "$((t[i] + 1)) up 0 ${t[i + 1]} ${t[i + 2]}" >>"$work/touches.input"
    done
  fi
  rm -rf "$work/data"
  player_file "$floe" "$work/data" "$clock" "lives=$l" "Gfish=$g" "lifeAssignedAgo=0"
  "$floe" --headless --no-ads --data-dir "$work/data" --clock "$clock" --scene Campaign \
    --frames 140 --input "$work/touches.input" --ui-dump "$work/ui.json" >/dev/null
  python3 - "$work/ui.json" "$entry" "$lives" "$timer" "$panel" "$gfish" <<'PY'
import json, sys
ui, case, lives, timer, panel, gfish = sys.argv[1:]
texts = {e["path"]: e.get("text") for e in json.load(open(ui))["elements"]}
got = [texts.get("CampaignUI/TopBar/Lives/LivesCount"), texts.get("CampaignUI/TopBar/NextLife"),
       texts.get("CampaignUI/TopBar/GoldenFish/GoldenFishCount")]
assert got == [lives, timer, gfish], f"{case}: the top bar reads {got}"
# The panel open at the end (none, or the extra-lives panel) shows the same lives.
shown = [t for p, t in texts.items() if p.endswith("Dialog/Lives/LivesCount")]
assert all(t == panel for t in shown), f"{case}: the panel reads {shown}"
assert shown or case.split("|")[1] == "none", f"{case}: the extra-lives panel is not open"
PY
done
echo "the map's lives read lives / maximum and follow a purchase at once"
