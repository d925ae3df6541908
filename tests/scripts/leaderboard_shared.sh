#!/usr/bin/env bash
# Two games on one machine share a leaderboard on a Redis server of this test's own: each had a
# best distance left waiting in its data directory from a run while the server was unreachable;
# started together with the same --leaderboard, both send it, and each opens the leaderboard
# panel. A game started without a URL touches neither the server nor the shared files.
set -euo pipefail
floe=$1
source "$(dirname "$0")/lib/redis_server.sh"
key="floe:leaderboard:Max_Distance"

cat >"$work/ranks.input" <<'INPUT'
# accept the consent, then open the leaderboard once the other game has sent its score
65 down 0 270 712
67 up 0 270 712
290 down 0 333 825
292 up 0 333 825
INPUT
mkdir -p "$work/ada" "$work/bo"
echo '{"Max Distance": 412}' >"$work/ada/leaderboard_outbox.json"
echo '{"Max Distance": 287}' >"$work/bo/leaderboard_outbox.json"
unset FLOE_LEADERBOARD FLOE_REDIS_PASSWORD
games=()
for who in ada bo; do
  "$floe" --headless --frames 340 --data-dir "$work/$who" --leaderboard "$url" \
    --player-name "$who" --input "$work/ranks.input" --screenshot "$work/$who.png" \
    >"$work/$who.log" 2>&1 &
  games+=($!)
done
for game in "${games[@]}"; do
  wait "$game" || { echo "a game failed:"; cat "$work"/*.log; exit 1; }
done
# A headless game's 340 frames can end before the server's answer on a busy machine; its score
# then waits in the outbox and goes out at the next start, as a player's would.
for who in ada bo; do
  for _ in 1 2; do
    grep -q '^{}$' "$work/$who/leaderboard_outbox.json" && break
    "$floe" --headless --frames 340 --data-dir "$work/$who" --leaderboard "$url" \
      --player-name "$who" >>"$work/$who.log" 2>&1
  done
done

scores=$(redis-cli -p "$port" zrange "$key" 0 -1 withscores | awk 'NR % 2 == 0' | sort -n | xargs)
echo "shared leaderboard: $scores"
[ "$scores" = "287 412" ] || { echo "expected both games' bests, 287 and 412"; exit 1; }
names=$(redis-cli -p "$port" hvals floe:players | sort | xargs)
[ "$names" = "ada bo" ] || { echo "expected the players ada and bo, got '$names'"; exit 1; }
for who in ada bo; do
  grep -q '^{}$' "$work/$who/leaderboard_outbox.json" || { echo "$who's score still waits"; exit 1; }
  [ -s "$work/$who.png" ] || { echo "no screenshot of $who's leaderboard panel"; exit 1; }
done

# The local default: no URL, no network, no shared files.
"$floe" --headless --frames 60 --data-dir "$work/local" >/dev/null 2>&1
for f in leaderboard_player.json leaderboard_outbox.json; do
  [ ! -e "$work/local/$f" ] || { echo "a game without a URL wrote $f"; exit 1; }
done
[ "$(redis-cli -p "$port" dbsize)" = 2 ] || { echo "a game without a URL reached the server"; exit 1; }

# A bad URL in the environment stops the game with the reason, as a bad option does.
if FLOE_LEADERBOARD="127.0.0.1:$port" "$floe" --headless --frames 1 --data-dir "$work/bad" \
  2>"$work/bad.err"; then
  echo "a bad FLOE_LEADERBOARD was accepted"
  exit 1
fi
grep -q FLOE_LEADERBOARD "$work/bad.err" || { echo "the error does not name FLOE_LEADERBOARD"; exit 1; }
echo "two games shared one leaderboard"
