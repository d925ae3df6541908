#!/usr/bin/env bash
# What the command line is given from outside is bounded before the game starts on it: a level,
# chunk or input file that is a directory, a device or far too large is refused by name with
# the reason; an empty scene name is refused; the clock stays within the calendar, and a start
# at its very end schedules a reminder that the next start reads back.
set -euo pipefail
floe=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# refused EXPECTED ARGS...: the game stops at once, with EXPECTED on its error output.
refused() {
  local expected=$1
  shift
  if timeout 10 "$floe" --headless --frames 2 --data-dir "$work/data" "$@" >"$work/out" 2>"$work/err"; then
    echo "accepted: $*"
    exit 1
  fi
  grep -qF -- "$expected" "$work/err" || { echo "for $*: no '$expected' in:"; cat "$work/err"; exit 1; }
  echo "refused $*: $(head -n 1 "$work/err")"
}

mkdir -p "$work/dir" "$work/chunks"
python3 -c "print('name: Huge'); print('origin: 1 0'); print('======'); print('......\n' * 50000)" >"$work/huge.txt"
python3 -c "print('# a script of nothing but comments'); print('#' * 17000000)" >"$work/huge.input"
cp "$work/huge.txt" "$work/chunks/a.txt"
refused "/dev/zero: the board file is not a regular file" --scene CampaignLevel --level /dev/zero
refused "$work/dir: the board file is a directory" --scene CampaignLevel --level "$work/dir"
refused "the board file is larger than 262144 bytes" --scene CampaignLevel --level "$work/huge.txt"
refused "$work/dir: the input script is a directory" --input "$work/dir"
refused "/dev/zero: the input script is not a regular file" --input /dev/zero
refused "the input script is larger than 16777216 bytes" --input "$work/huge.input"
refused "the chunk file is larger than 262144 bytes" --chunks "$work/chunks"
refused "--scene: expected a scene name" --scene ""
refused "--clock: expected a tick count from 0 to 3155378975999999999" --clock 3155378976000000000
refused "--clock: expected a tick count" --clock 9223372036854775807

# An hour before the calendar ends: the reminder, due two hours after its scheduling, is kept at
# the last moment, and the next start reads the schedule without setting it aside.
last=3155378975999999999
"$floe" --headless --frames 200 --data-dir "$work/late" --clock $((last - 36000000000)) --log \
  >"$work/late1.log" 2>&1
grep -q '"firstDelivery": '"$last" "$work/late/notifications.json" ||
  { echo "the reminder is not due at the calendar's last moment:"; cat "$work/late/notifications.json"; exit 1; }
"$floe" --headless --frames 2 --data-dir "$work/late" --clock "$last" --log >"$work/late2.log" 2>&1
if grep -q "unreadable" "$work/late2.log"; then
  echo "the next start set the schedule aside:"; cat "$work/late2.log"; exit 1
fi
echo "every outside input was bounded"
