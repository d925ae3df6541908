#!/usr/bin/env bash
# `floe board`: a bad file exits 1 with FILE:LINE:COLUMN, a good one prints the board (text or
# one JSON object with start, reached and path in world positions) and, with --bot, exits by
# whether the bot climbed it.
set -euo pipefail
floe=$1
src=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

printf 'origin: 1 0\n..?...\n..P...\n' >"$work/bad.txt"
if "$floe" board "$work/bad.txt" 2>"$work/err"; then echo "a bad board was accepted"; exit 1; fi
grep -q "^$work/bad.txt:2:3: " "$work/err" || { echo "no FILE:LINE:COLUMN: $(cat "$work/err")"; exit 1; }

"$floe" board "$src/content/boards/sandbox.txt" --json >"$work/sandbox.json"
python3 - "$work/sandbox.json" <<'PY'
import json, sys
board = json.load(open(sys.argv[1]))
assert board["start"] == [3, 0], board["start"]
assert board["path"] == [[2, 0]], board["path"]
assert sorted(map(tuple, board["reached"])) == [(x, 0) for x in range(1, 7)], board["reached"]
assert "climbable" not in board
PY

"$floe" board "$src/tests/bot/boards/two_steps.txt" --bot --json >"$work/two.json"
python3 -c "import json,sys; b=json.load(open(sys.argv[1])); assert b['climbable'] and b['moves'] == 2, b" "$work/two.json"
if "$floe" board "$src/tests/bot/boards/too_wide_a_gap.txt" --bot >"$work/gap.txt"; then
  echo "an unclimbable board passed"; exit 1
fi
grep -q "not climbable" "$work/gap.txt"
"$floe" board "$src/content/boards/sandbox.txt" | grep -q "^ 0 +\*P+++$"
echo "floe board reports errors, the search and the bot's climb"
