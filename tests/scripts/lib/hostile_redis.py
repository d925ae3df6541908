#!/usr/bin/env python3
"""A fake Redis server on 127.0.0.1 that misbehaves on purpose, for the tests of the shared
leaderboard. It prints its port on the first line of its output, then answers every connection
the way its mode says, until it is killed:

  huge-array    an array header of twenty million entries, then entries without end
  huge-string   a bulk string header of 3.6 GB, then its bytes without end
  deep          arrays within arrays, a hundred thousand deep
  trickle       a valid reply, one byte every half second
  silence       takes the connection and the commands, answers nothing
  garbage       bytes that are no Redis reply at all
  close         closes every connection at once
  junk-top      answers any command with an array of a million junk entries
"""
import random
import socket
import sys
import threading
import time

MODE = sys.argv[1]


def endless(conn, head, body):
    conn.sendall(head)
    while True:
        conn.sendall(body)


def serve(conn):
    try:
        if MODE == "close":
            return
        conn.recv(65536)  # the first commands; what they ask does not matter here
        if MODE == "huge-array":
            endless(conn, b"*20000000\r\n", b"$1\r\na\r\n" * 4096)
        elif MODE == "huge-string":
            endless(conn, b"$3600000000\r\n", b"a" * 65536)
        elif MODE == "deep":
            conn.sendall(b"*1\r\n" * 100000)
        elif MODE == "trickle":
            for byte in b"$4000\r\n" + b"7" * 4000 + b"\r\n":
                conn.sendall(bytes([byte]))
                time.sleep(0.5)
        elif MODE == "garbage":
            rng = random.Random(7)
            while True:
                conn.sendall(bytes(rng.randrange(256) for _ in range(4096)))
        elif MODE == "junk-top":
            entry = b"$5\r\njunk!\r\n"
            endless(conn, b"*1000000\r\n", entry * 4096)
        # silence, and the end of a trickle: hold the connection open without a word
        while conn.recv(65536):
            pass
    except OSError:
        pass  # the game dropped the connection: as it should
    finally:
        conn.close()


def main():
    listener = socket.socket()
    listener.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
    listener.bind(("127.0.0.1", 0))
    listener.listen(16)
    print(listener.getsockname()[1], flush=True)
    while True:
        conn, _ = listener.accept()
        threading.Thread(target=serve, args=(conn,), daemon=True).start()


main()
