# What the scripts that play the game in a window share; sourced, not run.

# The tools a person-at-a-window script needs.
require_window_tools() {
  for tool in xvfb-run xdotool python3; do
    command -v "$tool" >/dev/null || { echo "$tool is missing: run tools/install-deps.sh"; exit 1; }
  done
}

# prepare_player FLOE DATA FISH FINISHED: the default player file written by a first start in
# DATA, then edited through the save tool to hold FISH fish and the tutorial finished or not
# (FINISHED is True or False).
prepare_player() {
  local floe=$1 data=$2 fish=$3 finished=$4 save="$2/newPlayerData.qelm"
  "$floe" --headless --frames 1 --data-dir "$data" >/dev/null
  "$floe" save dump "$save" >"$data/save.json"
  python3 - "$data/save.json" "$fish" "$finished" <<'PY'
import json, sys
record = json.load(open(sys.argv[1]))
record["fish"] = int(sys.argv[2])
record["finishedTutorial"] = sys.argv[3] == "True"
json.dump(record, open(sys.argv[1], "w"))
PY
  "$floe" save write "$save" <"$data/save.json" >/dev/null
  rm -f "$data/save.json" "$data/settings.json" "$data/analytics.jsonl"
}

# The head of a click script run under xvfb-run: starts the game in a 540 x 960 window with its
# log in DATA/log.txt and defines click X Y, which waits CLICK_PAUSE seconds after each click.
# Written to stdout, to be put before the script's own clicks.
window_script_head() {
  cat <<'SH'
set -euo pipefail
floe=$1 data=$2
"$floe" --size 540x960 --data-dir "$data" --log 2>"$data/log.txt" &
game=$!
window=$(timeout 20 xdotool search --sync --name '^Floe$' | head -1)
click() {  # x y, then a pause for the frame and any scene load
  xdotool mousemove --window "$window" "$1" "$2" click 1
  sleep "${CLICK_PAUSE:-1}"
}
SH
}

# The tail of a click script: waits up to SECONDS/5 polls for the game to quit by itself.
window_script_quit_check() {
  cat <<SH
for _ in \$(seq $1); do kill -0 "\$game" 2>/dev/null || break; sleep 0.2; done
if kill -0 "\$game" 2>/dev/null; then
  kill "\$game"
  echo "the game did not quit"
  exit 1
fi
wait "\$game"
SH
}
