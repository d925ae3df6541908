"""Load on a verified leaderboard, on this machine against a real redis-server: a board of
BOARD players (filled first), the bot's real runs offered again under distinct player ids to
1, 2, 4 and 8 verifiers, while a player asks for their rank and the top 100 with names.

For each count of workers: a burst of submissions (the count's share of SUBMISSIONS, in
proportion to the workers) measures how many runs a second they prove; then a paced stream at
about 70% of that measures the time from a submission to the board (its stream id holds the
time it was appended; the verifier logs when its verdict was written)."""
import argparse
import os
import platform
import random
import shutil
import statistics
import subprocess
import tempfile
import threading
import time

import floebench as fb


def fill_board(server, players):
    """ZADD and HSET in batches through redis-cli --pipe: the fastest way in."""
    batch = 1000
    body = bytearray()
    for start in range(0, players, batch):
        zadd = ["ZADD", fb.BOARD]
        hset = ["HSET", "floe:players"]
        for n in range(start, min(players, start + batch)):
            pid = fb.player_id(n)
            zadd += [str(random.randint(0, 400)), pid]
            hset += [pid, "Player%04d" % (n % 10000)]
        body += fb.Redis.encode(zadd) + fb.Redis.encode(hset)
    subprocess.run(["redis-cli", "-p", str(server.port), "--pipe"], input=bytes(body),
                   stdout=subprocess.DEVNULL, check=True)


class RankQueries(threading.Thread):
    """A player's look at the board, as the game's panel asks it: their rank, the top 100 with
    scores, and the names of those 100. Timed whole."""

    def __init__(self, server, players):
        super().__init__(daemon=True)
        self.server, self.players = server, players
        self.times = []
        self.running = True

    def run(self):
        r = fb.Redis(self.server.port)
        while self.running:
            pid = fb.player_id(random.randrange(self.players))
            t0 = time.perf_counter()
            rank, top = r.pipeline([["ZREVRANK", fb.BOARD, pid],
                                    ["ZREVRANGE", fb.BOARD, "0", "99", "WITHSCORES"]])
            r.call("HMGET", "floe:players", *top[0::2])
            self.times.append(time.perf_counter() - t0)
            time.sleep(0.002)
        r.close()


def percentile(values, p):
    values = sorted(values)
    return values[min(len(values) - 1, int(len(values) * p))] if values else float("nan")


def feed(server, runs, first_player, count, rate=None):
    """Appends `count` submissions under fresh player ids; paced at `rate` a second if given."""
    r = fb.Redis(server.port)
    start = time.time()
    batch = 50 if rate is None else 1
    for i in range(0, count, batch):
        commands = [fb.add_command(runs[(i + k) % len(runs)], fb.player_id(first_player + i + k))
                    for k in range(min(batch, count - i))]
        r.pipeline(commands)
        if rate:
            delay = start + (i + 1) / rate - time.time()
            if delay > 0:
                time.sleep(delay)
    r.close()


def measure(floe, server, runs, workers, burst, paced, first_player, workdir, board):
    logs = tempfile.mkdtemp(dir=workdir)
    pool = fb.Workers(floe, server, logs)
    for _ in range(workers):
        pool.start()
    time.sleep(0.5)  # the group is made and the workers wait
    queries = RankQueries(server, board)
    queries.start()
    t0 = time.time()
    feed(server, runs, first_player, burst)
    fb.wait_drained(server)
    burst_seconds = time.time() - t0
    done = [v for v in pool.verdicts() if v["verdict"] in ("accepted", "rejected")]
    rate = len(done) / burst_seconds
    t1 = time.time()
    feed(server, runs, first_player + burst, paced, rate=0.7 * rate)
    fb.wait_drained(server)
    queries.running = False
    queries.join()
    pool.stop()
    verdicts = pool.verdicts()
    latencies = [v["atMs"] - int(v["id"].split("-")[0]) for v in verdicts
                 if v["verdict"] in ("accepted", "rejected") and v["atMs"] / 1000 >= t1]
    replays = [v["replayMs"] for v in verdicts if "replayMs" in v]
    shutil.rmtree(logs, ignore_errors=True)
    return {
        "workers": workers, "burst": burst, "runs_per_s": rate, "per_worker": rate / workers,
        "replay_ms": statistics.mean(replays), "paced": len(latencies),
        "lat_median": statistics.median(latencies) if latencies else float("nan"),
        "lat_p99": percentile(latencies, 0.99), "queries": len(queries.times),
        "query_p99_ms": percentile(queries.times, 0.99) * 1000,
        "rejected": sum(v["verdict"] == "rejected" for v in verdicts),
    }


def machine():
    cpu = "?"
    try:
        with open("/proc/cpuinfo") as f:
            cpu = next(l.split(":", 1)[1].strip() for l in f if l.startswith("model name"))
    except (OSError, StopIteration):
        pass
    version = subprocess.run(["redis-server", "--version"], capture_output=True, text=True).stdout
    return "%s, %d cores, %s; %s" % (cpu, os.cpu_count(), platform.platform(),
                                      version.split(" sha")[0].strip())


if __name__ == "__main__":
    fb.stop_on_signals()
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--floe", default="build/floe")
    parser.add_argument("--board", type=int, default=1_000_000, help="players on the board")
    parser.add_argument("--submissions", type=int, default=10_000,
                        help="the bursts' submissions, shared by the worker counts")
    parser.add_argument("--paced", type=int, default=300, help="paced submissions per count")
    parser.add_argument("--bot-runs", type=int, default=40, help="real runs recorded")
    parser.add_argument("--workers", default="1,2,4,8")
    args = parser.parse_args()
    counts = [int(w) for w in args.workers.split(",")]
    work = tempfile.mkdtemp(prefix="floe-bench-")
    server = fb.Server(work)
    server.start()
    try:
        t = time.time()
        fill_board(server, args.board)
        print("board of %d players filled in %.1f s" % (args.board, time.time() - t))
        real = fb.bot_runs(args.floe, server, args.bot_runs, 1000, work)
        runs = real + [fb.forged(r) for r in real[: max(1, len(real) // 10)]]  # some forged
        print("%d real bot runs and %d forged copies offered again as submissions, in turn"
              % (len(real), len(runs) - len(real)))
        print("machine: " + machine())
        print("| workers | submissions | verified runs/s | per worker | replay (ms, mean) | "
              "submission to board, median (ms) | p99 (ms) | rank + top 100 query p99 (ms) |")
        print("|---|---|---|---|---|---|---|---|")
        total = sum(counts)
        first = args.board
        for w in counts:
            burst = args.submissions * w // total
            m = measure(args.floe, server, runs, w, burst, args.paced, first, work, args.board)
            first += burst + args.paced
            print("| %d | %d + %d paced | %.1f | %.1f | %.0f | %.0f | %.0f | %.2f |" % (
                w, burst, m["paced"], m["runs_per_s"], m["per_worker"], m["replay_ms"],
                m["lat_median"], m["lat_p99"], m["query_p99_ms"]), flush=True)
    finally:
        server.stop()
        shutil.rmtree(work, ignore_errors=True)
