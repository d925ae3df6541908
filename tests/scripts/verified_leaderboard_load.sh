#!/usr/bin/env bash
# A small version of the verified leaderboard's load and fault runs (tools/verify-bench): real
# bot runs through one and two verifiers beside a board of 10,000 players, then workers killed
# at random and the Redis server killed and restarted from its append-only file while
# submissions flow; the board must equal a fault-free worker's and nothing taken be lost.
set -euo pipefail
floe=$1
source_dir=$2
command -v redis-server >/dev/null || {
  echo "skipped: redis-server is not installed (tools/install-deps.sh test installs it)"
  exit 0
}
# Under the sanitizers a replay takes several times longer and the run some eight minutes; the
# plain build's run (make test) covers it, the sanitized tests keep the verifier's own cases.
if ldd "$floe" 2>/dev/null | grep -q libasan; then
  echo "skipped: a sanitized build (the plain build runs this)"
  exit 0
fi
cd "$source_dir/tools/verify-bench"
python3 bench.py --floe "$floe" --board 10000 --submissions 30 --paced 10 --bot-runs 3 \
  --workers 1,2
python3 faults.py --floe "$floe" --submissions 100 --workers 3 --kills 10 --rate 15 --bot-runs 3
