# A Redis server of the test's own on a free port of 127.0.0.1, stopped when the script exits.
# Source it after `set -euo pipefail`; it sets work (a temporary folder, removed at exit), port,
# server (the pid) and url. Without redis-server installed the test skips.
command -v redis-server >/dev/null || {
  echo "skipped: redis-server is not installed (tools/install-deps.sh test installs it)"
  exit 0
}
work=$(mktemp -d)
port=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1",0)); print(s.getsockname()[1])')
redis-server --port "$port" --bind 127.0.0.1 --dir "$work" --save '' --appendonly no \
  --logfile "$work/redis.log" &
server=$!
trap 'kill $server 2>/dev/null; wait $server 2>/dev/null; rm -rf "$work"' EXIT
for _ in $(seq 1 100); do redis-cli -p "$port" ping >/dev/null 2>&1 && break; sleep 0.05; done
url="redis://127.0.0.1:$port/0"
