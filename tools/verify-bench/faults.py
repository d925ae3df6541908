"""Faults under load on a verified leaderboard: workers killed (SIGKILL) at random while
submissions flow, and the redis-server killed and started again from its append-only file
(fsynced on every write). Afterwards the board must equal the one a single fault-free worker
writes from the same submissions, every refused submission must be in floe:rejected once, and
nothing the server acknowledged may be lost."""
import argparse
import os
import random
import shutil
import subprocess
import tempfile
import threading
import time

import floebench as fb


class Feeder(threading.Thread):
    """Appends the submissions at a steady pace under ids of its own ("START-N"), so that after
    a lost answer a second try learns whether the first was taken (the id is then too small)."""

    def __init__(self, server, subs, rate):
        super().__init__(daemon=True)
        self.server, self.subs, self.rate = server, subs, rate
        self.start_ms = int(time.time() * 1000)
        self.acknowledged = []  # (id, fields, player, forged)

    def entry_id(self, i):
        return "%d-%d" % (self.start_ms, i + 1)

    def run(self):
        r = None
        t0 = time.time()
        for i, (fields, player, forged) in enumerate(self.subs):
            command = fb.add_command(fields, player)
            command[5] = self.entry_id(i)  # in place of "*"
            while True:
                try:
                    r = r or fb.Redis(self.server.port)
                    reply = r.call(*command)
                    if isinstance(reply, Exception) and str(reply).startswith("LOADING"):
                        raise ConnectionError("the server is loading its file")
                    taken = not isinstance(reply, Exception) or "equal or smaller" in str(reply)
                    if not taken:
                        raise RuntimeError(reply)
                    break
                except (OSError, ConnectionError):
                    r = None
                    time.sleep(0.1)
            self.acknowledged.append((self.entry_id(i), fields, player, forged))
            delay = t0 + (i + 1) / self.rate - time.time()
            if delay > 0:
                time.sleep(delay)


def outcome(server):
    r = fb.Redis(server.port)
    board = r.call("ZRANGE", fb.BOARD, "0", "-1", "WITHSCORES")
    rejected = [f[b"submission"].decode()
                for _, f in fb.entries(r.call("XRANGE", "floe:rejected", "-", "+"))]
    r.close()
    return dict(zip(board[0::2], board[1::2])), rejected


def reference(floe, acknowledged, workdir):
    """The same submissions, the same ids, one worker, no faults."""
    server = fb.Server(tempfile.mkdtemp(dir=workdir))
    server.start()
    r = fb.Redis(server.port)
    for entry_id, fields, player, _ in acknowledged:
        command = fb.add_command(fields, player)
        command[5] = entry_id
        r.call(*command)
    r.close()
    subprocess.run([floe, "verify", "--drain", "--leaderboard", server.url],
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True)
    result = outcome(server)
    server.stop()
    return result


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--floe", default="build/floe")
    parser.add_argument("--submissions", type=int, default=2000)
    parser.add_argument("--workers", type=int, default=4)
    parser.add_argument("--kills", type=int, default=100)
    parser.add_argument("--rate", type=float, default=20, help="submissions a second")
    parser.add_argument("--bot-runs", type=int, default=20)
    args = parser.parse_args()
    work = tempfile.mkdtemp(prefix="floe-faults-")
    server = fb.Server(os.path.join(work, "redis"))
    os.makedirs(server.dir)
    server.start()
    pool = None
    try:
        runs = fb.bot_runs(args.floe, server, args.bot_runs, 2000, work)
        # Every fifth forged; players come back, so the board keeps each one's best.
        subs = [(fb.forged(runs[i % len(runs)]) if i % 5 == 4 else runs[i % len(runs)],
                 fb.player_id(i % (args.submissions // 3 + 1)), i % 5 == 4)
                for i in range(args.submissions)]
        logs = tempfile.mkdtemp(dir=work)
        pool = fb.Workers(args.floe, server, logs, claim_after_ms=1500)
        for _ in range(args.workers):
            pool.start()
        feeder = Feeder(server, subs, args.rate)
        feeder.start()
        duration = args.submissions / args.rate
        kills = 0
        restarted = False
        t0 = time.time()
        while kills < args.kills:
            time.sleep(duration / args.kills * random.uniform(0.5, 1.5))
            pool.kill_random()
            pool.start()
            kills += 1
            if not restarted and time.time() - t0 > duration / 2:
                server.kill()
                time.sleep(0.5)
                server.start()
                restarted = True
        feeder.join()
        drained = fb.wait_drained(server)
        pool.stop()
        verdicts = pool.verdicts()
        board, rejected = outcome(server)
        ref_board, ref_rejected = reference(args.floe, feeder.acknowledged, work)
        forged_ids = {e for e, _, _, forged in feeder.acknowledged if forged}
        ok = (drained and board == ref_board and sorted(rejected) == sorted(ref_rejected) and
              len(rejected) == len(set(rejected)) and set(rejected) == forged_ids and restarted)
        print("%d worker kills and %s of redis-server (SIGKILL, append-only file fsynced always) "
              "under %d submissions to %d workers: %d acknowledged, all verified%s; board of %d "
              "players %s the fault-free worker's; %d refused, each once in floe:rejected%s; "
              "%d verdicts found already written by another worker"
              % (kills, "a restart" if restarted else "no restart", args.submissions,
                 args.workers, len(feeder.acknowledged), "" if drained else " (NOT DRAINED)",
                 len(board), "equals" if board == ref_board else "DIFFERS FROM", len(rejected),
                 "" if sorted(rejected) == sorted(ref_rejected) == sorted(forged_ids) and
                 len(set(rejected)) == len(rejected) else " (MISMATCH)",
                 sum(v["verdict"] == "done-by-another" for v in verdicts)))
        return 0 if ok else 1
    finally:
        if pool:
            pool.stop()
        server.stop()
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    fb.stop_on_signals()
    raise SystemExit(main())
