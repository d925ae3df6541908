#!/usr/bin/env bash
# Terms of Service from the main screen's More panel, clicked in a window on a virtual X display,
# with page openers (xdg-open, found on the PATH) that open the page, fail, fail noisily, or
# stay open with their browser, with no opener at all, and with this machine's own. Nothing an
# opener prints reaches the game's terminal; a page no browser opened is said in one log line,
# and an alert in the game shows its address until OK, after which the game goes on (its Quit
# works). Positions are those of a 540 x 960 window.
set -euo pipefail
floe=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
source "$(dirname "$0")/lib/window_player.sh"
require_window_tools

opener() {  # NAME BODY: a directory holding an xdg-open that runs BODY
  mkdir -p "$work/$1"
  printf '#!/bin/sh\n%s\n' "$2" >"$work/$1/xdg-open"
  chmod +x "$work/$1/xdg-open"
}
opener opens 'exit 0'
opener fails 'exit 3'
opener noisy 'echo "noise-from-the-browser"; echo "noise-from-the-browser: Running as root without --no-sandbox is not supported" >&2; exit 4'
# A browser that opened and is closed by the player after the few seconds the game watches.
opener stays 'sleep 7; exit 1'

# name | PATH of the game | "Cannot open the page" lines expected ("any": this machine's own)
cases=(
  "opens|$work/opens:$PATH|0"
  "fails|$work/fails:$PATH|1"
  "fails-noisily|$work/noisy:$PATH|1"
  "stays-open|$work/stays:$PATH|0"
  "no-opener|/nonexistent|1"
  "this-machine|$PATH|any"
)
for entry in "${cases[@]}"; do
  IFS='|' read -r name path expected <<<"$entry"
  data="$work/data-$name"
  mkdir -p "$data"
  prepare_player "$floe" "$data" 0 True
  echo '{"GDPRAccepted": 1, "TutorialDone": 1}' >"$data/settings.json"
  case "$name" in
    stays-open) ending='sleep 5         # past the few seconds the game watches the opener
click 392 675   # Quit' ;;
    this-machine) ending='sleep 3; kill "$game"' ;;
    *) ending='click 392 675   # Quit' ;;
  esac
  [ "$expected" = 1 ] && ending="click 270 585   # the alert's OK
$ending"
  cat >"$work/$name.sh" <<SH
set -euo pipefail
PATH="$path" "$floe" --size 540x960 --data-dir "$data" --log >"$data/out.txt" 2>"$data/log.txt" &
game=\$!
window=\$(timeout 20 xdotool search --sync --name '^Floe\$' | head -1)
click() { xdotool mousemove --window "\$window" "\$1" "\$2" click 1; sleep 1.5; }
sleep 2
click 457 825   # More
click 392 525   # Terms of Service
$ending
for _ in \$(seq 100); do kill -0 "\$game" 2>/dev/null || break; sleep 0.2; done
if kill -0 "\$game" 2>/dev/null; then kill "\$game"; echo "the game did not quit"; exit 1; fi
wait "\$game" || [ "$expected" = any ]
SH
  fail() { echo "$name: $1"; tail -n 8 "$data/log.txt"; exit 1; }
  timeout 180 xvfb-run -a -s "-screen 0 800x1100x24" bash "$work/$name.sh" || fail "the game was not left"
  grep -q "^Open page https://" "$data/log.txt" || fail "Terms of Service was not pressed"
  said=$(grep -c "Cannot open the page https://" "$data/log.txt" || true)
  if [ "$expected" = any ]; then
    [ "$said" -le 1 ] || fail "'Cannot open the page' said $said times"
  else
    [ "$said" = "$expected" ] || fail "'Cannot open the page' said $said times, not $expected"
    grep -q "^Quit$" "$data/log.txt" || fail "the game did not go on after the page"
  fi
  if grep -q "noise-from-the-browser\|sandbox\|unexpected operator" "$data/log.txt" "$data/out.txt"; then
    fail "the opener's own output reached the terminal"
  fi
done
echo "pages open quietly, and one no browser opened is said once and shown in the game"
