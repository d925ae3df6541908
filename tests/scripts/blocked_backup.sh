#!/usr/bin/env bash
# A directory where the player file's backup would go does not block the saves: the bot's run
# keeps its fish in the player file (the log line is checked in SaveSystemTest). A backup that
# does not read as a save is moved aside at the next save, never overwritten.
set -euo pipefail
floe=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fish_in() { "$floe" save dump "$1/newPlayerData.qelm" | python3 -c 'import json,sys; print(json.load(sys.stdin)["fish"])'; }

# Two runs in a row, the second with a directory in the backup's place from its start.
for dir in free blocked; do "$floe" bot --runs 1 --seed 3 --data-dir "$work/$dir" >/dev/null 2>&1; done
rm "$work/blocked/newPlayerData.qelm.bak"
mkdir -p "$work/blocked/newPlayerData.qelm.bak/inside"
for dir in free blocked; do "$floe" bot --runs 1 --seed 4 --data-dir "$work/$dir" >/dev/null 2>&1; done
expected=$(fish_in "$work/free")
got=$(fish_in "$work/blocked")
[ "$got" = "$expected" ] || { echo "with the backup blocked the player file holds $got fish, not $expected"; exit 1; }
[ -d "$work/blocked/newPlayerData.qelm.bak/inside" ] || { echo "the blocking directory was removed"; exit 1; }
echo "backup blocked by a directory: the runs' $got fish were saved"

printf 'not a save' >"$work/free/newPlayerData.qelm.bak"
"$floe" bot --runs 1 --seed 5 --data-dir "$work/free" >/dev/null 2>&1
[ "$(cat "$work/free/newPlayerData.qelm.bak.unreadable-1")" = "not a save" ] ||
  { echo "the bad backup was not kept aside"; ls "$work/free"; exit 1; }
"$floe" save check "$work/free/newPlayerData.qelm.bak" >/dev/null || { echo "the new backup does not read"; exit 1; }
echo "a backup that did not read was moved aside"
