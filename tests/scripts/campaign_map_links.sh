#!/usr/bin/env bash
# The campaign map's links, each touched as a player would on a 540 x 960 screen, headless: the
# shop (on its first tab, on the fish tab from either currency's plus, on the row of each
# consumable from the level-start panel), the leaderboard, and the terms and privacy pages
# under More. Each case starts the map over a fresh data directory and says where it lands:
# the scene, and the shop's row at the top of its list or the page opened.
set -euo pipefail
floe=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# name | touches (x y, in order, 10 frames apart) | scene | what is in view
cases=(
  "shop|47 127|Shop|Shop/UpgradesTab/UpgradesView/UpgradesContent/TemperatureUpgrade"
  "fish plus|352 50|Shop|Shop/FishTab/FishView/FishContent/FishHeader"
  "golden fish plus|502 50|Shop|Shop/FishTab/FishView/FishContent/GoldenFishHeader"
  "extra blocks|270 830 184 512|Shop|Shop/PowerupsTab/PowerupsView/PowerupsContent/ExtraBlockHeader"
  "bombs|270 830 314 512|Shop|Shop/PowerupsTab/PowerupsView/PowerupsContent/BombHeader"
  "teleports|270 830 444 512|Shop|Shop/PowerupsTab/PowerupsView/PowerupsContent/TeleportHeader"
  "leaderboard|107 127|Campaign|ServiceOverlays/Overlay/Panel"
  "terms|167 127 150 225|Campaign|Open page https://floe-game.example/terms"
  "privacy|167 127 150 300|Campaign|Open page https://floe-game.example/privacy"
  "more twice|167 127 167 127|Campaign|no ExtraOptions"
)
for entry in "${cases[@]}"; do
  IFS='|' read -r name touches scene expected <<<"$entry"
  read -ra points <<<"$touches"
  : >"$work/touches.input"
  for ((i = 0; i < ${#points[@]}; i += 2)); do
    frame=$((10 + i * 5))
    echo "$frame down 0 ${points[i]} ${points[i + 1]}" >>"$work/touches.input"
    echo "$((frame + 1)) up 0 ${points[i]} ${points[i + 1]}" >>"$work/touches.input"
  done
  rm -rf "$work/data"
  "$floe" --headless --no-ads --log --data-dir "$work/data" --scene Campaign --frames 60 \
    --input "$work/touches.input" --summary --ui-dump "$work/ui.json" \
    >"$work/summary.json" 2>"$work/log.txt"
  python3 - "$work/summary.json" "$work/ui.json" "$work/log.txt" "$name" "$scene" "$expected" <<'PY'
import json, sys
summary, ui, log, name, scene, expected = sys.argv[1:]
got = json.load(open(summary))["scene"]
assert got == scene, f"{name}: in scene {got}, want {scene}"
elements = json.load(open(ui))["elements"]
if expected.startswith("Open page"):
    assert expected in open(log).read().splitlines(), f"{name}: no '{expected}' in the log"
elif expected.startswith("no "):
    assert not any(expected[3:] in e["path"] for e in elements), f"{name}: {expected[3:]} shown"
else:
    # The topmost element under the shop's tabs (or the overlay) is the one the link leads to;
    # the map's own levels, under the overlay, are not a place a link leads to.
    below = [e for e in elements if e["rect"][1] > 200 and e["path"].count("/") <= 5
             and ("Content/" in e["path"] or e["path"].startswith("ServiceOverlays"))
             and "MapContent/" not in e["path"]]
    top = min(below, key=lambda e: e["rect"][1])["path"] if below else None
    assert top == expected, f"{name}: {top} in view, want {expected}"
PY
done
echo "every link of the map leads where it says"
