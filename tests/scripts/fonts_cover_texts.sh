#!/usr/bin/env bash
# The fonts cut down at build time hold every character the game shows: every screen is drawn
# with the cut fonts, and the text renderer,
# which names each character a font cannot draw, names none.
set -euo pipefail
floe=$1
src=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fonts=$(dirname "$floe")/assets/fonts
for font in DejaVuSans.ttf DejaVuSans-Bold.ttf; do
  [ -s "$fonts/$font" ] || { echo "no cut font $fonts/$font"; exit 1; }
  [ "$(stat -c %s "$fonts/$font")" -lt 200000 ] || { echo "$font is not cut down"; exit 1; }
done
for scene in MainScreen EndlessGame Shop Sandbox Campaign CampaignLevel Tutorial; do
  "$floe" --headless --scene "$scene" --seed 3 --clock 638700000000000000 --frames 90 \
    --data-dir "$work/$scene" --screenshot "$work/$scene.png" --log 2>>"$work/log" >/dev/null
done
if grep "has no glyph" "$work/log"; then exit 1; fi
grep -q "Mobile services initialized" "$work/log" || { echo "the game logged nothing"; exit 1; }
