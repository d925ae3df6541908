#!/usr/bin/env bash
# The gateway a page reaches the shared leaderboard through (tools/web/leaderboard_gateway.py):
# a score sent through it as a page sends it is on the board the native game plays, the score
# the native game had waiting in its outbox is read back through it with its name, and every
# other command or key is refused, by the
# gateway (403) and, behind it, by the server's access list (NOPERM). Both listen on 127.0.0.1.
set -euo pipefail
floe=$1
source_dir=$2
for tool in redis-server webdis; do
  command -v $tool >/dev/null || {
    echo "skipped: $tool is not installed (tools/install-deps.sh test installs it)"
    exit 0
  }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/native"
echo '{"Max Distance": 311}' >"$work/native/leaderboard_outbox.json"
unset FLOE_LEADERBOARD FLOE_REDIS_PASSWORD FLOE_REDIS_USER
python3 - "$floe" "$source_dir" "$work" <<'PY'
import subprocess, sys
floe, source, work = sys.argv[1:]
sys.path.insert(0, source + "/tools/web")
import leaderboard_gateway

board = "floe:leaderboard:Max_Distance"
gateway = leaderboard_gateway.Gateway(work + "/gateway")
failures = []
def expect(what, got, wanted):
    if got != wanted:
        failures.append(f"{what}: got {got!r}, wanted {wanted!r}")
try:
    # What a page does: its name, its score (keep the greater), then reads.
    expect("page's name", gateway.command("HSET", "floe:players", "page-id", "Pia"), (200, {"HSET": 1}))
    expect("page's score", gateway.command("ZADD", board, "GT", "523", "page-id"), (200, {"ZADD": 1}))
    expect("a lower score", gateway.command("ZADD", board, "GT", "100", "page-id"), (200, {"ZADD": 0}))
    expect("the config", gateway.command("HGET", "floe:config", "verify"), (200, {"HGET": None}))
    # A headless game's 340 frames can end before the server's answer on a busy machine; the
    # score then waits in the outbox and goes out at the next start, as a player's would.
    outbox = work + "/native/leaderboard_outbox.json"
    for start in range(3):
        game = subprocess.run([floe, "--headless", "--frames", "340", "--data-dir", work + "/native",
                               "--leaderboard", gateway.redis_url, "--player-name", "Nat"],
                              capture_output=True, text=True)
        expect("native game's exit", game.returncode, 0)
        if open(outbox).read().strip() == "{}":
            break
    status, top = gateway.command("ZREVRANGE", board, "0", "9", "WITHSCORES")
    ids = top["ZREVRANGE"][0::2] if status == 200 else []
    expect("the board through the gateway", top["ZREVRANGE"][1::2] if ids else top, ["523", "311"])
    if len(ids) == 2:
        expect("the names", gateway.command("HMGET", "floe:players", *ids), (200, {"HMGET": ["Pia", "Nat"]}))
    expect("native outbox", open(outbox).read().strip(), "{}")
    # Refused by the gateway: not one of the leaderboard's commands.
    for command in (["FLUSHALL"], ["CONFIG", "GET", "*"], ["KEYS", "*"], ["DEL", board],
                    ["SET", "floe:x", "1"], ["EVAL", "return 1", "0"], ["ZREM", board, "page-id"],
                    ["ACL", "LIST"], ["SUBSCRIBE", "floe:x"], ["XRANGE", "floe:submissions", "-", "+"]):
        expect(" ".join(command), gateway.command(*command)[0], 403)
    # Refused by the server: a leaderboard command on a key that is not the leaderboard's.
    for command in (["ZADD", "other", "1", "x"], ["HSET", "floe:config", "verify", "0"],
                    ["HGET", "floe:submissions", "x"], ["ZADD", "floe:players", "1", "x"],
                    ["ZADD", "floe:submissions", "1", "x"], ["HSET", board, "a", "b"],
                    ["XADD", board, "*", "a", "b"], ["HGET", board, "x"]):
        status, reply = gateway.command(*command)
        refused = status == 200 and reply[command[0]][0] is False and "NOPERM" in reply[command[0]][1]
        expect(" ".join(command) + " refused by the server", refused, True)
    # The server itself, reached without the gateway, gives the same user and no more.
    for command in (["FLUSHALL"], ["CONFIG", "SET", "bind", "0.0.0.0"], ["DEL", board]):
        out = subprocess.run(["redis-cli", "-p", str(gateway.redis_port), *command],
                             capture_output=True, text=True).stdout
        expect(" ".join(command) + " on the server", out.startswith("NOPERM"), True)
    expect("the board after the refusals",
           gateway.command("ZSCORE", board, "page-id"), (200, {"ZSCORE": "523"}))
    listening = subprocess.run(["ss", "-Hltn"], capture_output=True, text=True).stdout.split("\n")
    for port in (gateway.redis_port, gateway.http_port):
        addresses = [l.split()[3] for l in listening if l.split() and l.split()[3].endswith(f":{port}")]
        expect(f"port {port} listens on", addresses, [f"127.0.0.1:{port}"])
finally:
    gateway.close()
if failures:
    print("\n".join(failures))
    sys.exit(1)
print("the page's and the native game's scores share one board through the gateway")
PY
