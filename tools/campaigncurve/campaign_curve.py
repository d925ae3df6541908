#!/usr/bin/env python3
"""Draws the campaign's difficulty curve as a PNG from `floe bot --campaign --attempts K --json`.

Per level (x, 1 to 80): a bar of the bot's success rate (blue, 0 to 100 % on the left scale) and
the moves of its best run (amber dots joined by a line, 0 to the most moves on the right scale).
Standard library only: the picture is drawn into a byte buffer and written with zlib.

    build/floe bot --campaign --attempts 20 --seed 4 --json > /tmp/c.json
    python3 tools/campaigncurve/campaign_curve.py /tmp/c.json docs/campaign-difficulty.png
"""
import json
import struct
import sys
import zlib

W, H = 1200, 600
LEFT, RIGHT, TOP, BOTTOM = 60, 60, 40, 60
INK = (31, 45, 61)
GRID = (210, 220, 230)
BAR = (70, 140, 200)
MOVES = (235, 160, 40)
PAPER = (250, 252, 255)

# A 3 x 5 font for the few labels: digits, % and the letters used.
FONT = {
    "0": "111101101101111", "1": "010110010010111", "2": "111001111100111",
    "3": "111001111001111", "4": "101101111001001", "5": "111100111001111",
    "6": "111100111101111", "7": "111001001001001", "8": "111101111101111",
    "9": "111101111001111", "%": "101001010100101", " ": "000000000000000",
    "L": "100100100100111", "E": "111100111100111", "V": "101101101101010",
    "M": "101111111101101", "O": "111101101101111", "S": "111100111001111",
    "U": "101101101101111", "C": "111100100100111", "R": "110101110101101",
    "A": "010101111101101", "T": "111010010010010", "/": "001001010100100",
    "B": "110101110101110", "N": "101111111111101", "I": "111010010010111",
    "D": "110101101101110", "-": "000000111000000", "F": "111100111100100",
}


class Canvas:
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.px = bytearray(PAPER * (w * h))

    def dot(self, x, y, c):
        if 0 <= x < self.w and 0 <= y < self.h:
            i = (y * self.w + x) * 3
            self.px[i:i + 3] = bytes(c)

    def rect(self, x0, y0, x1, y1, c):
        for y in range(max(0, min(y0, y1)), min(self.h, max(y0, y1) + 1)):
            for x in range(max(0, min(x0, x1)), min(self.w, max(x0, x1) + 1)):
                self.dot(x, y, c)

    def line(self, x0, y0, x1, y1, c, width=2):
        steps = max(abs(x1 - x0), abs(y1 - y0), 1)
        for s in range(steps + 1):
            x = round(x0 + (x1 - x0) * s / steps)
            y = round(y0 + (y1 - y0) * s / steps)
            self.rect(x - width // 2, y - width // 2, x + width // 2, y + width // 2, c)

    def text(self, x, y, s, c, scale=3):
        for ch in s.upper():
            glyph = FONT.get(ch, FONT[" "])
            for i, bit in enumerate(glyph):
                if bit == "1":
                    gx, gy = i % 3, i // 3
                    self.rect(x + gx * scale, y + gy * scale, x + gx * scale + scale - 1,
                              y + gy * scale + scale - 1, c)
            x += 4 * scale

    def png(self):
        raw = b"".join(b"\0" + bytes(self.px[y * self.w * 3:(y + 1) * self.w * 3])
                       for y in range(self.h))

        def chunk(kind, data):
            body = kind + data
            return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

        head = struct.pack(">IIBBBBB", self.w, self.h, 8, 2, 0, 0, 0)
        return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", head) +
                chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def read_rows(path):
    rows = []
    with open(path) as f:
        for line in f:
            line = line.strip()
            if line.startswith("{") and '"level"' in line:
                rows.append(json.loads(line))
    return rows


def draw(rows):
    c = Canvas(W, H)
    plot_w, plot_h = W - LEFT - RIGHT, H - TOP - BOTTOM
    n = max(len(rows), 1)
    most = max([r.get("moves", 0) for r in rows] + [1])
    y_of_rate = lambda rate: TOP + round(plot_h * (1 - rate))
    y_of_moves = lambda m: TOP + round(plot_h * (1 - m / most))
    for k in range(0, 11):
        y = y_of_rate(k / 10)
        c.rect(LEFT, y, LEFT + plot_w, y, GRID)
        if k % 2 == 0:
            c.text(8, y - 7, f"{k * 10}%", BAR, 2)
            c.text(LEFT + plot_w + 8, y - 7, str(round(most * k / 10)), MOVES, 2)
    slot = plot_w / n
    points = []
    for i, r in enumerate(rows):
        x0 = LEFT + round(i * slot) + 1
        x1 = LEFT + round((i + 1) * slot) - 2
        rate = r.get("successRate", 1.0 if r.get("completed") else 0.0)
        c.rect(x0, y_of_rate(rate), x1, TOP + plot_h, BAR)
        if r.get("completed"):
            points.append(((x0 + x1) // 2, y_of_moves(r.get("moves", 0))))
        if (i + 1) % 10 == 0 or i == 0:
            c.text((x0 + x1) // 2 - 6, TOP + plot_h + 10, str(i + 1), INK, 2)
    for a, b in zip(points, points[1:]):
        c.line(a[0], a[1], b[0], b[1], MOVES)
    for x, y in points:
        c.rect(x - 3, y - 3, x + 3, y + 3, MOVES)
    c.rect(LEFT, TOP + plot_h, LEFT + plot_w, TOP + plot_h + 1, INK)
    c.text(LEFT, 10, "SUCCESS RATE", BAR, 3)
    c.text(LEFT + 220, 10, "BEST MOVES", MOVES, 3)
    c.text(LEFT + plot_w // 2 - 40, H - 24, "LEVEL", INK, 3)
    return c.png()


def main(argv):
    if len(argv) != 3:
        print(__doc__.strip().splitlines()[0], file=sys.stderr)
        print("usage: campaign_curve.py RESULTS.json OUT.png", file=sys.stderr)
        return 2
    rows = read_rows(argv[1])
    if not rows:
        print(f"{argv[1]}: no level lines", file=sys.stderr)
        return 1
    with open(argv[2], "wb") as f:
        f.write(draw(rows))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
