#!/bin/bash
# Plays the sandbox's example input script through the real executable, headless, and checks
# that the board file and the script load and the run ends cleanly without an error or warning
# in the log. The outcome of the snap itself is checked in tests/scenes/SandboxScriptTest.cpp.
set -euo pipefail
floe="$1"
src="$2"
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT
"$floe" --headless --scene Sandbox --dt 0.02 --frames 320 --log --data-dir "$data" \
  --input "$src/content/boards/sandbox_snap.input" 2>"$data/log.txt"
if grep -E -i 'error|warning|cannot|unknown' "$data/log.txt"; then
  echo "the sandbox run logged a problem" >&2
  exit 1
fi
# A script that does not parse must fail the run, so the check above is not vacuous.
printf '1 tap 0 0 0\n' >"$data/bad.input"
if "$floe" --headless --scene Sandbox --frames 2 --data-dir "$data" --input "$data/bad.input" \
  2>/dev/null; then
  echo "a bad input script was accepted" >&2
  exit 1
fi
