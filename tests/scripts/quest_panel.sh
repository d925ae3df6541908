#!/usr/bin/env bash
# A player with a finished quest opens the quest panel from the main screen and taps the quest
# twice, headless and in a window on a virtual X display: the fish are paid once, the save file
# keeps the other two quests, and a second start within the day shows them again. Positions are
# those of a 540 x 960 screen (half the 1080 x 1920 reference canvas).
set -euo pipefail
floe=$1
src=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
draw=638700000000000000              # the quests' draw time
later=$((draw + 10 * 3600 * 10000000))  # ten hours later

# 12 fish and three quests drawn ten hours ago, the first one done.
cat >"$work/save.json" <<'JSON'
{"$type":"PlayerData","fish":12,"Gfish":0,"finishedTutorial":true,"upgradesLevels":[0,0,0,0,0,0],
 "powerupUses":[3,3,3],"activeQuests":[
 {"$type":"QuestSaving","Goals":[{"$type":"CollectGoal","CollectibleID":0,"currentAmount":25,
  "Description":"Collect 25 fish","Completed":true,"RequiredAmount":25}],
  "QuestName":"CollectFishQuestEasy","Description":"Collect 25 fish",
  "Reward":{"$type":"ItemReward","Fish":100,"GFish":0,"Powerups":[0,0,0]},"Completed":true},
 {"$type":"QuestSaving","Goals":[{"$type":"DistanceGoal","currentAmount":90,
  "Description":"Reach a distance of 150 blocks","Completed":false,"RequiredAmount":150}],
  "QuestName":"DistanceQuestMedium","Description":"Reach a distance of 150 blocks",
  "Reward":{"$type":"ItemReward","Fish":275,"GFish":0,"Powerups":[0,0,0]},"Completed":false},
 {"$type":"QuestSaving","Goals":[{"$type":"GamePlayedGoal","currentAmount":2,
  "Description":"Play 5 Game","Completed":false,"RequiredAmount":5}],
  "QuestName":"PlayGamesQuestHard","Description":"Play 5 game",
  "Reward":{"$type":"ItemReward","Fish":500,"GFish":0,"Powerups":[0,0,0]},"Completed":false}],
 "questsAssignedTime":638700000000000000,"characters":[true,false,false],"specialCurrency":0,
 "lifeAssignedTime":0,"lives":5}
JSON
cat >"$work/collect.input" <<'EOF2'
# the consent's ACCEPT, then Quests, then the first slot twice
20 down 0 270 712
22 up 0 270 712
100 down 0 207 820
102 up 0 207 820
130 down 0 270 350
132 up 0 270 350
150 down 0 270 350
152 up 0 270 350
EOF2
cat >"$work/open.input" <<'EOF2'
# Quests
60 down 0 207 820
62 up 0 207 820
EOF2

saved() {  # the save file's fish and quest names, one line
  "$floe" save dump "$1/newPlayerData.qelm" | python3 -c '
import json, sys
record = json.load(sys.stdin)
print(record["fish"], " ".join(q["QuestName"] for q in record["activeQuests"] if q))'
}

play() {  # NAME runner...: collect, then start again and open the panel
  local name=$1 data="$work/data-$1"
  shift
  mkdir -p "$data"
  "$floe" save write "$data/newPlayerData.qelm" <"$work/save.json" >/dev/null
  "$@" --size 540x960 --scene MainScreen --dt 0.0166667 --frames 180 --clock "$later" --seed 3 \
    --data-dir "$data" --input "$work/collect.input" --screenshot "$work/$name-collected.png"
  local after
  after=$(saved "$data")
  [ "$after" = "112 DistanceQuestMedium PlayGamesQuestHard" ] ||
    { echo "$name: after collecting the save holds '$after'"; exit 1; }
  "$@" --size 540x960 --scene MainScreen --dt 0.0166667 --frames 100 --clock "$((later + 36000000000))" \
    --seed 3 --data-dir "$data" --input "$work/open.input" --screenshot "$work/$name-again.png"
  after=$(saved "$data")
  [ "$after" = "112 DistanceQuestMedium PlayGamesQuestHard" ] ||
    { echo "$name: a start within the day left '$after'"; exit 1; }
  for png in "$work/$name-collected.png" "$work/$name-again.png"; do
    read -r _ _ colours _ < <(python3 "$src/tests/scripts/png_stats.py" "$png")
    [ "$colours" -gt 100 ] || { echo "$name: $png shows almost nothing"; exit 1; }
  done
  echo "$name: paid once, two quests kept across a restart"
}

play headless "$floe" --headless
command -v xvfb-run >/dev/null || { echo "xvfb-run is missing: run tools/install-deps.sh"; exit 1; }
play window xvfb-run -a -s "-screen 0 800x1100x24" "$floe"
