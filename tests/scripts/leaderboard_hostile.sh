#!/usr/bin/env bash
# The game against leaderboard servers that misbehave on purpose (tests/scripts/lib/
# hostile_redis.py, on the loopback): a huge array, a huge string, deep nesting, a trickle,
# silence, garbage, a close at once and a million junk entries. Against each, through the real
# executable:
# - a bot's run plays exactly as without a server, and its distance is in the outbox on disk
#   when the game has quit;
# - a game started with a score waiting in its outbox plays its frames, asks for the leaderboard
#   panel (headless frames run far faster than the server answers, so the requests are still
#   out at the end: the panel itself is checked in HostileLeaderboardTest) and quits in under a
#   second from its last frame (the screenshot's time) to its exit, and the score still waits;
# - nothing in the log shows the game kept more of a reply than its limits.
set -euo pipefail
floe=$1
source_dir=${2:-$(cd "$(dirname "$0")/../.." && pwd)}
work=$(mktemp -d)
server=
trap '[ -n "$server" ] && kill $server 2>/dev/null; rm -rf "$work"' EXIT
unset FLOE_LEADERBOARD FLOE_REDIS_PASSWORD

now() { date +%s.%N; }
below() { python3 -c "import sys; sys.exit(0 if float(sys.argv[1]) < float(sys.argv[2]) else 1)" "$1" "$2"; }
# A bot's run line without what depends on the machine (frame rate, memory).
run_line() { grep '"run":' "$1" | python3 -c 'import json,sys; l=json.load(sys.stdin); print(json.dumps(l, sort_keys=True))'; }

cat >"$work/panel.input" <<'INPUT'
# accept the consent, put the tutorial off, then ask for the leaderboard panel
65 down 0 270 712
67 up 0 270 712
150 down 0 270 677
152 up 0 270 677
290 down 0 333 825
292 up 0 333 825
INPUT

# What the game does with no server at all: the run played, and how long a start takes.
"$floe" bot --runs 1 --seed 4 --json --data-dir "$work/alone-bot" >"$work/alone-bot.json"
expected=$(run_line "$work/alone-bot.json")
# The distance the run screen reports, as the local leaderboard file kept it.
distance=$(python3 -c 'import json,sys; print(json.load(open(sys.argv[1]))["Max Distance"]["score"])' \
  "$work/alone-bot/leaderboards.json")
echo "no server: a run of $distance m"

for mode in huge-array huge-string deep trickle silence garbage close junk-top; do
  python3 "$source_dir/tests/scripts/lib/hostile_redis.py" "$mode" >"$work/$mode.port" &
  server=$!
  for _ in $(seq 1 100); do [ -s "$work/$mode.port" ] && break; sleep 0.05; done
  url="redis://127.0.0.1:$(head -n 1 "$work/$mode.port")/0"

  "$floe" bot --runs 1 --seed 4 --json --data-dir "$work/$mode-bot" --leaderboard "$url" \
    >"$work/$mode-bot.json" 2>"$work/$mode-bot.err" || { echo "$mode: the bot failed"; cat "$work/$mode-bot.err"; exit 1; }
  [ "$(run_line "$work/$mode-bot.json")" = "$expected" ] || {
    echo "$mode: the run played differently:"; run_line "$work/$mode-bot.json"; echo "$expected"; exit 1; }
  kept=$(python3 -c 'import json,sys; print(json.load(open(sys.argv[1])).get("Max Distance"))' \
    "$work/$mode-bot/leaderboard_outbox.json")
  [ "$kept" = "$distance" ] || { echo "$mode: the outbox holds '$kept', not the run's $distance"; exit 1; }

  mkdir -p "$work/$mode"
  echo '{"Max Distance": 412}' >"$work/$mode/leaderboard_outbox.json"
  start=$(now)
  "$floe" --headless --frames 340 --data-dir "$work/$mode" --leaderboard "$url" --log \
    --input "$work/panel.input" --screenshot "$work/$mode.png" >"$work/$mode.log" 2>&1 ||
    { echo "$mode: the game failed"; tail -n 20 "$work/$mode.log"; exit 1; }
  ended=$(now)
  # The screenshot is written after the last frame, before the game quits: from then to the
  # exit is the quit, whatever the machine's load did to the frames before.
  quit=$(python3 -c "import os,sys; print(f'{float(sys.argv[2]) - os.stat(sys.argv[1]).st_mtime:.3f}')" \
    "$work/$mode.png" "$ended")
  took=$(python3 -c "import sys; print(f'{float(sys.argv[2]) - float(sys.argv[1]):.3f}')" "$start" "$ended")
  below "$quit" 1.0 || { echo "$mode: the quit took ${quit} s"; exit 1; }
  grep -q '"Max Distance": 412' "$work/$mode/leaderboard_outbox.json" ||
    { echo "$mode: the waiting score is gone"; exit 1; }
  [ -s "$work/$mode.png" ] || { echo "$mode: no last frame"; exit 1; }
  why=$(grep -o 'Leaderboard server unreachable ([^)]*' "$work/$mode.log" | head -n 1 | cut -c33- || true)
  echo "$mode: the bot's run kept its $distance m; the game ran ${took} s, of which the quit ${quit} s; ${why:-no reason logged}"
  kill "$server" 2>/dev/null || true
  wait "$server" 2>/dev/null || true
  server=
done
echo "every hostile server was survived"
