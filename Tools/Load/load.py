#!/usr/bin/env python3
"""Measures kovalune-server with a crowd on one board, and prints the figures as JSON.

It starts a server of its own, on loopback and with a throwaway database, and talks to nothing else.
"""

import argparse
import json
import multiprocessing
import random
import socket
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
BOARD = "semaine:2025-W10"
MAX_SCORE = 79_999
MAX_FRIENDS = 50
BOARD_READS = 500
SAVE = json.dumps({"Filler": "x" * 4000})  # about the size of a well-advanced profile


class Crowd:
    """Numbered players, and the requests that their games would send."""

    def __init__(self, port, players):
        self.port = port
        self.players = players
        self.friend_codes = []

    def send(self, path, request=None):
        """Gives the reply's body. A bare socket, because http.client would cost more than the server does."""
        body = json.dumps(request).encode() if request else b""
        head = (f"{'POST' if request else 'GET'} /game/{path} HTTP/1.1\r\nHost: localhost\r\n"
                f"Content-Type: application/json\r\nContent-Length: {len(body)}\r\n\r\n")
        with socket.socket() as connection:
            connection.settimeout(20)
            connection.connect(("127.0.0.1", self.port))
            connection.sendall(head.encode() + body)
            reply = b"".join(iter(lambda: connection.recv(65536), b""))
        if not reply.startswith(b"HTTP/1.1 200"):
            raise RuntimeError(f"{path} failed: {reply[:300]!r}")
        return reply.partition(b"\r\n\r\n")[2]

    def send_as(self, player, path, **fields):
        return self.send(path, {"playerId": f"{player:036}", "code": f"{player:016}", **fields})

    def join(self, player):
        """Registers and ranks a player; gives the friend code."""
        account = self.send_as(player, "account/register", nameTitle=player % 40, namePlace=player % 41)
        self.submit(player)
        return json.loads(account)["friendCode"]

    def submit(self, player):
        self.send_as(player, "ranks/submit", board=BOARD, score=random.randint(0, MAX_SCORE))

    def read_board(self, player):
        """The dearest read there is: with as many friends as a player may follow."""
        friends = random.choices(self.friend_codes, k=MAX_FRIENDS)
        return self.send("ranks/board", {"board": BOARD, "playerId": f"{player:036}", "friends": friends})

    def time_board_read(self):
        """In milliseconds, connection included."""
        start = time.perf_counter()
        self.read_board(random.randrange(self.players))
        return 1000 * (time.perf_counter() - start)

    def play(self, seconds):
        """Sends mixed requests, one after another; gives how many."""
        report = {"kind": "night", "playerId": "", "appVersion": "1.0", "device": "load", "payload": "x" * 200}
        weights = {
            self.read_board: 30,
            self.submit: 25,
            lambda player: self.send_as(player, "account/save", save=SAVE): 25,
            lambda player: self.send("telemetry", {"events": [report] * 3}): 10,
            lambda player: self.send("app/version"): 6,
            lambda player: self.send_as(player, "account/name", nameTitle=1, namePlace=2): 2,
            lambda player: self.send_as(player, "account/restore"): 2,
        }
        count = 0
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            [request] = random.choices(list(weights), weights.values())
            request(random.randrange(self.players))
            count += 1
        return count


def measure(crowd, clients, seconds):
    """Fills the board, times reads with the server otherwise idle, then counts mixed requests."""
    with multiprocessing.Pool(clients) as pool:
        print(f"Ranking {crowd.players} players...", file=sys.stderr)
        crowd.friend_codes = pool.map(crowd.join, range(crowd.players))
        print("Measuring...", file=sys.stderr)
        reads = [crowd.time_board_read() for _ in range(BOARD_READS)]
        requests = sum(pool.map(crowd.play, [seconds] * clients, chunksize=1))
    return {
        "players": json.loads(crowd.read_board(0))["total"],
        "boardReadMs": round(statistics.median(reads), 2),
        "boardReadP99Ms": round(statistics.quantiles(reads, n=100)[-1], 2),
        "mixedRequestsPerSecond": round(requests / seconds),
    }


def up_to(limit):
    """An argument type: a whole number from 1 to limit."""
    def count(text):
        if not 1 <= int(text) <= limit:
            raise argparse.ArgumentTypeError(f"must be from 1 to {limit}")
        return int(text)
    return count


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--program", type=Path, default=ROOT / "build/bin/kovalune-server")
    parser.add_argument("--players", type=up_to(1_000_000), default=100_000)
    parser.add_argument("--clients", type=up_to(32), default=3, help="requests in flight at once")
    parser.add_argument("--seconds", type=up_to(600), default=10, help="length of the mixed run")
    options = parser.parse_args()
    if not options.program.is_file():
        parser.error(f"{options.program} is not built")

    with tempfile.TemporaryDirectory() as folder:
        command = [options.program.resolve(), "--db", f"{folder}/load.db", "--listen", "127.0.0.1:0"]
        with subprocess.Popen(command, stdout=subprocess.PIPE, text=True) as server:
            try:
                port = int(server.stdout.readline().rpartition(":")[2])
                print(json.dumps(measure(Crowd(port, options.players), options.clients, options.seconds), indent=2))
            finally:
                server.terminate()


if __name__ == "__main__":
    main()
