#!/usr/bin/env python3
"""Writes an input script of finger drags, as a player's hand makes them, for `floe --input`.

Each line of the plan on standard input is `FRAME X Y X Y ...` in world units: from FRAME the
finger presses the first point, holds it past the drag delay, moves through the others at a
quarter unit a frame, rests on the last and lifts there. A line `FRAME tap X Y` taps a screen
point in pixels. Lines starting with # are copied as comments.
"""
import math
import sys

HOLD = 9        # frames held before moving: longer than the 0.1 s a drag waits for
STEP = 0.25     # world units a frame
SETTLE = 6      # frames on the target before the lift


def drag(frame, points):
    out = [f"{frame} down 0 {points[0][0]} {points[0][1]} world"]
    frame += HOLD
    at = points[0]
    for nxt in points[1:]:
        frames = max(1, math.ceil(math.dist(at, nxt) / STEP))
        for f in range(1, frames + 1):
            x = at[0] + (nxt[0] - at[0]) * f / frames
            y = at[1] + (nxt[1] - at[1]) * f / frames
            frame += 1
            out.append(f"{frame} move 0 {x:.3f} {y:.3f} world")
        at = nxt
    for i in range(SETTLE):
        frame += 1
        out.append(f"{frame} move 0 {at[0] + (0.05 if i % 2 == 0 else 0):.3f} {at[1]:.3f} world")
    out.append(f"{frame + 1} up 0 {at[0]} {at[1]} world")
    return out


def main():
    for line in sys.stdin:
        line = line.strip()
        if not line:
            continue
        if line.startswith("#"):
            print(line)
            continue
        words = line.split()
        frame = int(words[0])
        if words[1] == "tap":
            x, y = words[2], words[3]
            print(f"{frame} down 0 {x} {y}")
            print(f"{frame + 2} up 0 {x} {y}")
            continue
        nums = [float(w) for w in words[1:]]
        print("\n".join(drag(frame, list(zip(nums[0::2], nums[1::2])))))


if __name__ == "__main__":
    main()
