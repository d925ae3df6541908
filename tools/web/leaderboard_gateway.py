#!/usr/bin/env python3
"""The shared leaderboard as a page reaches it: a Redis server of its own and webdis, the HTTP
gateway in front of it, both listening on 127.0.0.1 only.

Debian 12's webdis (0.1.9) authenticates with a password alone, so it is always Redis's
`default` user that the gateway speaks as. That user is therefore limited by the server's access
list to what a game does on the leaderboard and nothing else: read floe:config; send and read
scores on the boards (floe:leaderboard:*); set and read names (floe:players); append runs to
floe:submissions.
webdis's own list lets the same commands through and refuses every other with 403, so a command
the server would refuse never reaches it. The native game and redis-cli reach the same server
as the same limited user. Keep the commands in step with the game's client
(platform/services/leaderboard/RedisLeaderboardSession.cpp, RedisSubmissions.cpp).

Usage: leaderboard_gateway.py [--redis-port 6390] [--http-port 7379] DATA_FOLDER
(the server keeps its file, dump.rdb, in DATA_FOLDER; Ctrl-C stops both)."""
import argparse
import json
import os
import socket
import subprocess
import time
import urllib.request

# Each kind of key with the commands a game uses on it, and no other: a board takes scores
# only, the names hash names only, the stream appends only, the config is only read (one Redis
# selector each, so that no command of one kind reaches a key of another).
RULES = [("~floe:leaderboard:*", ["ZADD", "ZSCORE", "ZREVRANGE", "ZREVRANK"]),
         ("~floe:players", ["HSET", "HMGET"]),
         ("%R~floe:config", ["HGET"]),
         ("%W~floe:submissions", ["XADD"])]
COMMANDS = ["PING"] + [c for _, commands in RULES for c in commands]
# webdis selects the database on every connection; SELECT and PING reach no key.
DEFAULT_USER = "user default on nopass resetchannels -@all +ping +select " + " ".join(
    "(" + keys + " " + " ".join("+" + c.lower() for c in commands) + ")" for keys, commands in RULES)
START_TIME = 5.0  # seconds for both to answer


def redis_config(port, folder):
    return "\n".join(["bind 127.0.0.1", f"port {port}", "protected-mode yes", f"dir {folder}",
                      "save 60 1", "appendonly no", DEFAULT_USER, ""])


def webdis_config(redis_port, http_port, folder):
    return {"redis_host": "127.0.0.1", "redis_port": redis_port, "redis_auth": None,
            "http_host": "127.0.0.1", "http_port": http_port, "threads": 1, "daemonize": False,
            "database": 0, "verbosity": 3, "logfile": os.path.join(folder, "webdis.log"),
            # Later entries win: everything refused, then the game's commands let through.
            "acl": [{"disabled": ["*"]}, {"enabled": COMMANDS}]}


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


class Gateway:
    """redis-server and webdis as child processes; `url` is the gateway's, `redis_url` the
    server's as the native game takes it."""

    def __init__(self, folder, redis_port=0, http_port=0):
        os.makedirs(folder, exist_ok=True)
        self.folder = os.path.realpath(folder)
        self.redis_port = redis_port or free_port()
        self.http_port = http_port or free_port()
        self.url = f"http://127.0.0.1:{self.http_port}"
        self.redis_url = f"redis://127.0.0.1:{self.redis_port}/0"
        self.redis = None
        self.webdis = None
        self.start_redis()
        self.start_webdis()

    def start_redis(self):
        path = os.path.join(self.folder, "redis.conf")
        with open(path, "w") as f:
            f.write(redis_config(self.redis_port, self.folder))
        self.redis = subprocess.Popen(["redis-server", path], stdout=subprocess.DEVNULL)
        self.wait(lambda: socket.create_connection(("127.0.0.1", self.redis_port), 0.2).close())

    def start_webdis(self):
        path = os.path.join(self.folder, "webdis.json")
        with open(path, "w") as f:
            json.dump(webdis_config(self.redis_port, self.http_port, self.folder), f)
        self.webdis = subprocess.Popen(["webdis", path], stdout=subprocess.DEVNULL)
        self.wait(lambda: self.command("PING"))

    def stop_webdis(self):
        """The gateway down (the server stays): a page's requests find nobody."""
        if self.webdis:
            self.webdis.terminate()
            self.webdis.wait()
            self.webdis = None

    def command(self, *args):
        """One command through the gateway, as a page sends it: (status, JSON reply or None)."""
        path = "/".join(urllib.request.quote(str(a), safe="") for a in args)
        try:
            with urllib.request.urlopen(f"{self.url}/{path}", timeout=2) as reply:
                return reply.status, json.load(reply)
        except urllib.error.HTTPError as error:
            return error.code, None

    def wait(self, ready):
        end = time.monotonic() + START_TIME
        while True:
            try:
                ready()
                return
            except OSError:
                if time.monotonic() > end:
                    self.close()
                    raise RuntimeError("the leaderboard gateway did not start")
                time.sleep(0.05)

    def close(self):
        self.stop_webdis()
        if self.redis:
            self.redis.terminate()
            self.redis.wait()
            self.redis = None


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--redis-port", type=int, default=6390)
    parser.add_argument("--http-port", type=int, default=7379)
    parser.add_argument("folder")
    args = parser.parse_args()
    gateway = Gateway(args.folder, args.redis_port, args.http_port)
    print(f"Leaderboard gateway at {gateway.url} (Redis at {gateway.redis_url})", flush=True)
    try:
        while gateway.redis.poll() is None and gateway.webdis.poll() is None:
            time.sleep(1)
    except KeyboardInterrupt:
        pass
    finally:
        gateway.close()


if __name__ == "__main__":
    main()
