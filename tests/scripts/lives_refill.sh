#!/usr/bin/env bash
# Lives come back while the game runs: on every screen that shows them (the main screen and
# the map with the countdown beside them, a level being played), once the interval the
# countdown shows has run out the progress store gives the life by its own rule (one per 12
# minutes, up to five, the stamp set to that moment) and the player file holds it a second
# later. Played headless on the fixed clock with frames of one second, over a player file
# written first.
set -euo pipefail
floe=$1
src=$2
source "$src/tests/scripts/lib/player_file.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
clock=638700000000000000

# scene, lives label, countdown label, lives, stamp age (s), frames of 1 s, shown lives and
# countdown, saved lives and stamp (seconds after the clock's start)
cases=(
  "Campaign CampaignUI/TopBar/Lives/LivesCount CampaignUI/TopBar/NextLife 2 30 720|2 / 5|+1 in 0:00|2|0"
  "Campaign CampaignUI/TopBar/Lives/LivesCount CampaignUI/TopBar/NextLife 2 30 735|3 / 5|+1 in 11:46|3|721"
  "Campaign CampaignUI/TopBar/Lives/LivesCount CampaignUI/TopBar/NextLife 4 30 735|5 / 5|Full|5|721"
  "Campaign CampaignUI/TopBar/Lives/LivesCount CampaignUI/TopBar/NextLife 5 10800 735|5 / 5|Full|5|-10800"
  "MainScreen MainScreen/TopBar/Lives/LivesCount MainScreen/TopBar/NextLife 0 30 1500|2|+1 in 11:02|2|1442"
  "CampaignLevel GameUI/Balances/Lives/LivesCount - 1 30 735|2 / 5|None|2|721"
)
for entry in "${cases[@]}"; do
  IFS='|' read -r setup shown timer savedLives savedStamp <<<"$entry"
  read -r scene livesPath timerPath lives age frames <<<"$setup"
  dir="$work/run"
  rm -rf "$dir"
  player_file "$floe" "$dir" "$clock" "lives=$lives" "lifeAssignedAgo=$age"
  level=()
  [ "$scene" = CampaignLevel ] && level=(--level "$src/content/levels/Tutorial1.txt")
  "$floe" --headless --data-dir "$dir" --scene "$scene" "${level[@]}" --dt 1 --frames "$frames" \
    --clock "$clock" --ui-dump "$work/ui.json" >/dev/null
  "$floe" save dump "$dir/newPlayerData.qelm" >"$work/saved.json"
  python3 - "$work/ui.json" "$work/saved.json" "$livesPath" "$timerPath" "$shown" "$timer" \
    "$savedLives" "$savedStamp" "$clock" "$entry" <<'PY'
import json, sys
ui, saved, lives_path, timer_path, shown, timer, saved_lives, saved_stamp, clock, case = sys.argv[1:]
texts = {e["path"]: e.get("text") for e in json.load(open(ui))["elements"]}
record = json.load(open(saved))
got = (texts.get(lives_path), str(texts.get(timer_path)), record["lives"],
       (record["lifeAssignedTime"] - int(clock)) // 10**7)
want = (shown, timer, int(saved_lives), int(saved_stamp))
assert got == want, f"{case}: got {got}, want {want}"
PY
done
echo "lives come back while the main screen, the map or a level is shown, and are saved"
