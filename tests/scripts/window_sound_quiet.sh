#!/usr/bin/env bash
# Opening the sound in a window says at most one line: on a machine without a usable sound
# device the game logs "No audio device, sound is off: REASON" once, and the ALSA library's
# own error lines never reach the terminal. Played on this machine's default device and on an
# ALSA device that cannot exist, so the failure is met on any machine.
set -euo pipefail
floe=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
command -v xvfb-run >/dev/null || { echo "xvfb-run is missing: run tools/install-deps.sh"; exit 1; }

# name | environment for the run | whether the device must fail
cases=(
  "default||maybe"
  "no-such-card|SDL_AUDIODRIVER=alsa AUDIODEV=hw:9|yes"
)
for entry in "${cases[@]}"; do
  IFS='|' read -r name environment fails <<<"$entry"
  # shellcheck disable=SC2086 # the environment is a list of assignments
  env $environment timeout 60 xvfb-run -a "$floe" --frames 5 --log --data-dir "$work/$name" \
    >"$work/$name.out" 2>"$work/$name.err"
  if grep -q "^ALSA lib" "$work/$name.err"; then
    echo "$name: ALSA's own lines reached the terminal:"; head -n 5 "$work/$name.err"; exit 1
  fi
  said=$(grep -c "^No audio device, sound is off: " "$work/$name.err" || true)
  [ "$said" -le 1 ] || { echo "$name: the missing device was reported $said times"; exit 1; }
  if [ "$fails" = yes ] && [ "$said" != 1 ]; then
    echo "$name: a device that cannot open was not reported:"; head -n 5 "$work/$name.err"; exit 1
  fi
  # Without --log nothing at all is said about the sound.
  env $environment timeout 60 xvfb-run -a "$floe" --frames 5 --data-dir "$work/$name-quiet" \
    >/dev/null 2>"$work/$name-quiet.err"
  if grep -q "ALSA\|audio" "$work/$name-quiet.err"; then
    echo "$name: sound talk without --log:"; head -n 5 "$work/$name-quiet.err"; exit 1
  fi
done
echo "the sound opens quietly, or says in one line that there is none"
