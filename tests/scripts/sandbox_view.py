#!/usr/bin/env python3
"""Checks four screenshots of the sandbox played with boards/sandbox_snap.input: BEFORE (a run
stopped before the drag), HELD (frame 100, the finger still down), SNAPPED (the frame of the
snap) and AFTER (past the climb).

Pixel positions come from world positions through the game's camera maths: the view is the
screen below its top band (180 canvas units, the canvas scaled to the width or, on a screen wider
than 9:16, to the height, in a 9:16 column in the middle) and shows the board's six columns (x = 0.5 to 6.5) across its width,
so the orthographic size is view height x 6 / view width x 0.5, and the camera follows the character,
keeping it a fixed distance (orthographic size - 1.55, at least 0) below the view's centre.

Usage: sandbox_view.py BEFORE HELD SNAPPED AFTER"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from png_stats import read_png  # noqa: E402

COLUMNS, CENTRE_X, BELOW_CHARACTER, BAND = 6, 3.5, 1.55, 180
# From the board file and the input script: block a's two cells float at x = 6, y = 1 and 2;
# the script drags the block by (-3, 0) so that it snaps at x = 3 beside the character at
# (3, 0), who then climbs onto it and on up the fixed cells at x = 3 to (3, 5).
BLOCK_FREE = [(6, 1), (6, 2)]
BLOCK_SNAPPED = [(3, 1), (3, 2)]
CHARACTER_START, CHARACTER_END = (3, 0), (3, 5)
# The drag runs from frame 80 to 110, from x = 6 to 3: on frame 100 the finger is at x = 4 and
# the block's markers, beside the character's reached row, are green there.
BLOCK_HELD = [(4, 1), (4, 2)]
FIXED_CELL = (4, 5)  # a board cell beside the character's last row, seen in every shot


class Shot:
    def __init__(self, path, character):
        self.path = path
        self.w, self.h, self.px = read_png(path)
        self.top = round(BAND * min(self.w / 1080, self.h / 1920))
        # A screen wider than 9:16 shows the game in a column in its middle.
        self.left = round((self.w - min(self.w, self.h * 9 / 16)) / 2)
        view, width = self.h - self.top, self.w - 2 * self.left
        self.size = view * COLUMNS / width * 0.5
        self.ppu = view / (2 * self.size)
        self.camera_y = character[1] + max(0.0, self.size - BELOW_CHARACTER)

    def to_screen(self, x, y):
        return (self.w / 2 + (x - CENTRE_X) * self.ppu,
                self.top + (self.h - self.top) / 2 - (y - self.camera_y) * self.ppu)

    def pixel(self, x, y):
        return self.px[int(y) * self.w + int(x)]

    def cell_colour(self, cell):
        """Mean colour of the middle of a cell (half its width), avoiding its rim."""
        cx, cy = self.to_screen(*cell)
        r = self.ppu / 4
        samples = [self.pixel(x, y) for y in range(int(cy - r), int(cy + r))
                   for x in range(int(cx - r), int(cx + r))]
        return tuple(sum(p[i] for p in samples) / len(samples) for i in range(3))

    def dark_centre(self, column):
        """Centre of the ink-dark pixels (the character's back) in a board column."""
        x0, _ = self.to_screen(column - 0.5, 0)
        x1, _ = self.to_screen(column + 0.5, 0)
        xs, ys = [], []
        for y in range(self.h):
            for x in range(int(x0), int(x1)):
                r, g, b = self.pixel(x, y)
                # The character's ink is dark and grey; deep water is dark but clearly blue.
                if r < 60 and g < 65 and b < 75 and b - r < 35:
                    xs.append(x)
                    ys.append(y)
        if len(xs) < 50:
            return None
        return sum(xs) / len(xs), sum(ys) / len(ys)


def kind(colour):
    r, g, b = colour
    if g > r + 60 and g > b + 10:
        return "green marker"
    if r > 190 and g > 215 and b > 225:
        return "fixed ice"
    if r > 110 and g > 170 and b > 190:
        return "free ice"
    if r < 110 and b < 190:
        return "water"
    return "unclear %d,%d,%d" % colour


failures = []


def expect(shot, cell, wanted):
    got = kind(shot.cell_colour(cell))
    print("%s: cell %s is %s" % (os.path.basename(shot.path), cell, got))
    if got != wanted:
        failures.append("%s: cell %s should be %s, is %s" % (shot.path, cell, wanted, got))


def expect_character(shot, at):
    found = shot.dark_centre(at[0])
    want = shot.to_screen(*at)
    print("%s: character's ink at %s, its cell's centre at %s" % (
        os.path.basename(shot.path), found and tuple(round(v) for v in found),
        tuple(round(v) for v in want)))
    if not found:
        failures.append("%s: no character in column %d" % (shot.path, at[0]))
    elif abs(found[0] - want[0]) > 0.25 * shot.ppu or abs(found[1] - want[1]) > 0.3 * shot.ppu:
        failures.append("%s: the character is not on its cell %s" % (shot.path, at))
    return found


before = Shot(sys.argv[1], CHARACTER_START)
held = Shot(sys.argv[2], CHARACTER_START)
snapped = Shot(sys.argv[3], CHARACTER_START)
after = Shot(sys.argv[4], CHARACTER_END)
for shot in (held, snapped, after):
    if (shot.w, shot.h) != (before.w, before.h):
        failures.append("%s: the screenshots differ in size" % shot.path)
for cell in BLOCK_FREE:
    expect(before, cell, "free ice")
    expect(snapped, cell, "water")
for cell in BLOCK_HELD:
    expect(held, cell, "green marker")
expect(held, BLOCK_FREE[0], "water")
for cell in BLOCK_SNAPPED:
    expect(before, cell, "water")
    expect(snapped, cell, "fixed ice")
for shot in (before, after):
    expect(shot, FIXED_CELL, "fixed ice")
# After the climb the character stands on the top cell of the column, open water above it.
expect(after, (CHARACTER_END[0], CHARACTER_END[1] - 1), "fixed ice")
expect(after, (CHARACTER_END[0], CHARACTER_END[1] + 1), "water")
start = expect_character(before, CHARACTER_START)
expect_character(snapped, CHARACTER_START)
end = expect_character(after, CHARACTER_END)
if start and end:
    # Up the world by the climb, down the screen by the camera's climb.
    climb = (CHARACTER_END[1] - CHARACTER_START[1]) - (after.camera_y - before.camera_y)
    moved = (start[1] - end[1]) / before.ppu
    print("character moved up %.2f cells on the screen, expected %.2f" % (moved, climb))
    if abs(moved - climb) > 0.1:
        failures.append("the character moved up %.2f cells on the screen, not %.2f" %
                        (moved, climb))
for failure in failures:
    print("FAIL: " + failure)
sys.exit(1 if failures else 0)
