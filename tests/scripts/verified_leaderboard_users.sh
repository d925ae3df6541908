#!/usr/bin/env bash
# The two access-list users of tools/redis-users/setup on a Redis server of this test's own:
# the game, as floe-game, offers its run to the stream and may write no board nor name; the
# verifier, as floe-verifier, proves it and writes it; the game then reads its rank.
set -euo pipefail
floe=$1
source_dir=$2
source "$(dirname "$0")/lib/redis_server.sh"
key="floe:leaderboard:Max_Distance"
export FLOE_GAME_PASSWORD=game-secret FLOE_VERIFIER_PASSWORD=verifier-secret
"$source_dir/tools/redis-users/setup" -p "$port" --verify-on >/dev/null
as_game() { redis-cli -p "$port" --user floe-game --pass game-secret --no-auth-warning "$@"; }

for refused in "ZADD $key 999 someone" "HSET floe:players someone Cheat" "DEL floe:submissions" \
  "XADD floe:rejected * a b"; do
  # shellcheck disable=SC2086
  out=$(as_game $refused)
  [[ "$out" == NOPERM* ]] || { echo "the game's user may run: $refused ($out)"; exit 1; }
done

FLOE_REDIS_USER=floe-game FLOE_REDIS_PASSWORD=game-secret "$floe" bot --runs 1 --seed 7 --json \
  --data-dir "$work/game" --leaderboard "$url" >"$work/bot" 2>"$work/bot.err"
distance=$(python3 -c 'import json,sys; print(json.loads(open(sys.argv[1]).readline())["distance"])' "$work/bot")
[ "$(redis-cli -p "$port" XLEN floe:submissions)" = 1 ] || { echo "the run did not reach the stream"; exit 1; }
[ "$(redis-cli -p "$port" EXISTS "$key")" = 0 ] || { echo "the game wrote a board"; exit 1; }

FLOE_REDIS_USER=floe-verifier FLOE_REDIS_PASSWORD=verifier-secret "$floe" verify --drain \
  --leaderboard "$url" >"$work/verify" 2>"$work/verify.err"
grep -q '"verdict":"accepted"' "$work/verify" || { echo "not accepted:"; cat "$work/verify" "$work/verify.err"; exit 1; }
player=$(python3 -c 'import json,sys; print(json.load(open(sys.argv[1]))["id"])' "$work/game/leaderboard_player.json")
[ "$(as_game ZSCORE "$key" "$player")" = "$distance" ] || { echo "the board does not hold $distance"; exit 1; }
[ "$(as_game ZREVRANK "$key" "$player")" = 0 ] || { echo "the game cannot read its rank"; exit 1; }
as_game HMGET floe:players "$player" | grep -q . || { echo "the game cannot read names"; exit 1; }
echo "game user offers runs and reads ranks, writes no board; verifier wrote $distance m"
