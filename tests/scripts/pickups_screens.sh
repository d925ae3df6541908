#!/usr/bin/env bash
# A run headless through the real input path: a block snapped beside a corridor sends the penguin
# over a magnet, whose badge shows while fish fly in; then a bomb dragged from its button over a
# rock. Checks the run's summary counts and writes the screenshots for a person to look at
# (kept in $FLOE_SHOTS when set).
set -euo pipefail
floe=${1:-build/floe}
src=${2:-.}
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
out="${FLOE_SHOTS:-$data/shots}"
mkdir -p "$out"
chunks="$src/tests/run/chunks"

printf '80-110 drag 0 6 2 4 2 world\n' >"$data/magnet.input"
line=$("$floe" --headless --scene EndlessGame --size 540x960 --seed 1 --clock 638700000000000000 --data-dir "$data/a" \
  --chunks "$chunks/powerups" --input "$data/magnet.input" --frames 260 \
  --screenshot "$out/badge.png" --summary 2>/dev/null | tail -1)
echo "$line"
python3 - "$line" <<'PY'
import json, sys
s = json.loads(sys.argv[1])
assert s["powerups"] == 1, s
assert s["fish"] >= 2, s
for key in ("snowflakes", "candy", "stars", "consumablesUsed"):
    assert s[key] == 0, (key, s)
PY

# The bomb button sits in the middle of the bottom bar: press it and drag over the rock at (5, 1).
cat >"$data/bomb.input" <<'IN'
80 down 0 270 908
81-100 drag 0 3 -1 5 1 world
IN
"$floe" --headless --scene EndlessGame --size 540x960 --seed 1 --clock 638700000000000000 --data-dir "$data/b" \
  --chunks "$chunks/consumables" --input "$data/bomb.input" --frames 100 \
  --screenshot "$out/bomb_drag.png" >/dev/null 2>&1
line=$("$floe" --headless --scene EndlessGame --size 540x960 --seed 1 --clock 638700000000000000 --data-dir "$data/c" \
  --chunks "$chunks/consumables" --input "$data/bomb.input" --frames 160 --summary 2>/dev/null | tail -1)
echo "$line"
python3 - "$line" <<'PY'
import json, sys
s = json.loads(sys.argv[1])
assert s["consumablesUsed"] == 1, s
PY
for shot in badge bomb_drag; do
  read -r width height colours lit < <(python3 "$src/tests/scripts/png_stats.py" "$out/$shot.png")
  echo "$shot: ${width}x${height}, $colours colours"
  [ "$colours" -gt 50 ] || { echo "$shot.png shows almost nothing"; exit 1; }
done
echo "screens in $out"
