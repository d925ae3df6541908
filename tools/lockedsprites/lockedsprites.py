#!/usr/bin/env python3
"""Writes the carousel's locked pictures from the characters' own idle sprites.

A locked character is shown as its shadow: every colour of its idle picture is replaced by a
shade between the palette's abyss and shallow blues that keeps the colour's lightness, so the
shape and its details stay readable while the colours stay hidden, and a small padlock sits at
its lower right. Run it again after changing an idle sprite:
    tools/lockedsprites/lockedsprites.py [SPRITE_DIR]
"""
import os
import re
import sys

CHARACTERS = ["penguin", "seal", "vampire_penguin", "yeti", "polar_bear", "arctic_fox",
              "winter_seal"]
DARK = (0x0B, 0x2A, 0x4A)   # abyss
LIGHT = (0x3A, 0x86, 0xB4)  # shallow
HEX = re.compile(r"#([0-9A-Fa-f]{6})\b")

PADLOCK = """  <!-- padlock: the character is still locked -->
  <g transform="translate(78 76) scale(0.38)">
    <path d="M38 58 L38 42 A26 26 0 0 1 90 42 L90 58" fill="none" stroke="#1B2433" stroke-width="20" stroke-linecap="round"/>
    <path d="M38 58 L38 42 A26 26 0 0 1 90 42 L90 58" fill="none" stroke="#C5D0DC" stroke-width="10" stroke-linecap="round"/>
    <rect x="22" y="54" width="84" height="64" rx="14" fill="#FFB833" stroke="#1B2433" stroke-width="5"/>
    <circle cx="64" cy="84" r="9" fill="#1B2433"/>
    <path d="M64 88 L64 104" stroke="#1B2433" stroke-width="8" stroke-linecap="round"/>
  </g>
"""


def shade(match):
    value = match.group(1)
    r, g, b = (int(value[i:i + 2], 16) for i in (0, 2, 4))
    lightness = (0.2126 * r + 0.7152 * g + 0.0722 * b) / 255
    mixed = [round(d + (l - d) * lightness) for d, l in zip(DARK, LIGHT)]
    return "#%02X%02X%02X" % tuple(mixed)


def locked_version(svg, name):
    body = HEX.sub(shade, svg)
    body = re.sub(r"<!--.*?-->", "", body, count=1, flags=re.S)
    comment = "  <!-- %s, still locked: its shadow, written by tools/lockedsprites -->\n" % name
    head_end = body.index(">") + 1
    body = body[:head_end] + "\n" + comment + body[head_end:].lstrip("\n")
    close = body.rindex("</svg>")
    return body[:close] + PADLOCK + body[close:]


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    sprites = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "..", "assets",
                                                                     "sprites")
    for name in CHARACTERS:
        with open(os.path.join(sprites, name + "_idle.svg")) as f:
            svg = f.read()
        with open(os.path.join(sprites, name + "_locked.svg"), "w") as f:
            f.write(locked_version(svg, name.replace("_", " ")))


if __name__ == "__main__":
    main()
