"""What the load and fault runs of the verified leaderboard share: a small Redis client over a
socket (RESP, so recordings travel byte for byte), a redis-server of their own on a free port of
the loopback with its append-only file, the bot's real runs as submissions, and verifier
processes."""
import os
import random
import shutil
import signal
import socket
import subprocess
import tempfile
import time

STREAM = "floe:submissions"
BOARD = "floe:leaderboard:Max_Distance"


class Redis:
    def __init__(self, port):
        self.port = port
        self.sock = socket.create_connection(("127.0.0.1", port), timeout=10)
        self.file = self.sock.makefile("rb")

    def close(self):
        self.sock.close()

    @staticmethod
    def encode(args):
        parts = [b"*%d\r\n" % len(args)]
        for a in args:
            a = a if isinstance(a, bytes) else str(a).encode()
            parts.append(b"$%d\r\n%s\r\n" % (len(a), a))
        return b"".join(parts)

    def read(self):
        line = self.file.readline()
        if not line:
            raise ConnectionError("the server closed the connection")
        kind, rest = line[:1], line[1:-2]
        if kind == b"*":
            n = int(rest)
            return None if n < 0 else [self.read() for _ in range(n)]
        if kind == b"$":
            n = int(rest)
            return None if n < 0 else self.file.read(n + 2)[:-2]
        if kind == b":":
            return int(rest)
        if kind == b"-":
            return RuntimeError(rest.decode())
        return rest.decode()

    def call(self, *args):
        self.sock.sendall(self.encode(args))
        return self.read()

    def pipeline(self, commands):
        self.sock.sendall(b"".join(self.encode(c) for c in commands))
        return [self.read() for _ in commands]


def stop_on_signals():
    """SIGTERM and SIGINT end the run through its cleanup, so no server or worker outlives it."""
    def stop(signum, _frame):
        raise SystemExit(128 + signum)
    signal.signal(signal.SIGTERM, stop)
    signal.signal(signal.SIGINT, stop)


def free_port():
    s = socket.socket()
    s.bind(("127.0.0.1", 0))
    port = s.getsockname()[1]
    s.close()
    return port


class Server:
    """redis-server with its append-only file, fsynced on every write, so a write it answered
    survives a kill of the server."""

    def __init__(self, directory):
        self.dir = directory
        self.port = free_port()
        self.proc = None

    def start(self):
        self.proc = subprocess.Popen(
            ["redis-server", "--port", str(self.port), "--bind", "127.0.0.1", "--dir", self.dir,
             "--save", "", "--appendonly", "yes", "--appendfsync", "always",
             "--logfile", os.path.join(self.dir, "redis.log")])
        for _ in range(200):
            try:
                r = Redis(self.port)
                if r.call("PING") == "PONG":
                    r.close()
                    return
            except (OSError, ConnectionError):
                pass
            time.sleep(0.05)
        raise RuntimeError("redis-server did not start")

    def kill(self):
        self.proc.send_signal(signal.SIGKILL)
        self.proc.wait()

    def stop(self):
        if self.proc and self.proc.poll() is None:
            self.proc.terminate()
            self.proc.wait()

    @property
    def url(self):
        return "redis://127.0.0.1:%d/0" % self.port


def entries(reply):
    return [(e[0], dict(zip(e[1][0::2], e[1][1::2]))) for e in reply or []]


def bot_runs(floe, server, runs, seed, workdir):
    """The bot's real runs offered to the server's stream with verification on, taken out of it
    again as field maps: each a submission a player could make."""
    r = Redis(server.port)
    r.call("HSET", "floe:config", "verify", "1")
    data = tempfile.mkdtemp(dir=workdir)
    subprocess.run([floe, "bot", "--runs", str(runs), "--seed", str(seed), "--json",
                    "--data-dir", data, "--leaderboard", server.url],
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=False)
    found = [fields for _, fields in entries(r.call("XRANGE", STREAM, "-", "+"))]
    r.call("DEL", STREAM)
    r.close()
    shutil.rmtree(data, ignore_errors=True)
    if len(found) < runs // 2:
        raise RuntimeError("the bot offered only %d runs" % len(found))
    return found


def player_id(n):
    return "%032x" % (0xF10E << 100 | n)


def forged(fields):
    f = dict(fields)
    f[b"score"] = str(int(f[b"score"]) + 1000).encode()
    return f


def add_command(fields, player):
    command = ["XADD", STREAM, "MAXLEN", "~", "100000", "*"]
    for k, v in fields.items():
        command += [k, player.encode() if k == b"player" else v]
    return command


class Workers:
    """`floe verify` processes, each with its own log of verdicts (one JSON line each)."""

    def __init__(self, floe, server, logdir, claim_after_ms=10000):
        self.floe, self.server, self.logdir = floe, server, logdir
        self.claim_after = claim_after_ms
        self.procs = {}
        self.started = 0

    def start(self):
        name = "w%d" % self.started
        self.started += 1
        out = open(os.path.join(self.logdir, name + ".log"), "wb")
        self.procs[name] = subprocess.Popen(
            [self.floe, "verify", "--leaderboard", self.server.url, "--consumer", name,
             "--claim-after", str(self.claim_after)], stdout=out, stderr=subprocess.DEVNULL)
        return name

    def kill_random(self):
        name = random.choice(sorted(self.procs))
        self.procs.pop(name).send_signal(signal.SIGKILL)
        return name

    def stop(self):
        for proc in self.procs.values():
            proc.terminate()
        for proc in self.procs.values():
            proc.wait()
        self.procs = {}

    def verdicts(self):
        import json
        lines = []
        for name in os.listdir(self.logdir):
            if name.endswith(".log"):
                with open(os.path.join(self.logdir, name)) as f:
                    lines += [json.loads(l) for l in f if l.startswith("{")]
        return lines


def wait_drained(server, group_prefix="verifiers@", limit=600):
    """Until the stream holds nothing and no entry is pending: every submission has its verdict."""
    end = time.time() + limit
    while time.time() < end:
        try:
            r = Redis(server.port)
            if r.call("XLEN", STREAM) == 0:
                groups = r.call("XINFO", "GROUPS", STREAM) or []
                pending = sum(dict(zip(g[0::2], g[1::2])).get(b"pending", 0) for g in groups)
                if pending == 0:
                    r.close()
                    return True
            r.close()
        except (OSError, ConnectionError):
            pass
        time.sleep(0.2)
    return False
